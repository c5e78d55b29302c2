// The page's typed calls into the drill's WebAssembly match the C++ that
// exports them and the module as built: every call of DrillExports.cpp is
// declared in DrillExports.d.ts and no other, with the same parameters in
// the same order and a result of the same kind; the built module has each
// declared call and none undeclared; and the names the page presses by are
// the drill's. tsc checks the page against the declaration; this checks the
// declaration against the C++ and the module.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { drillModule, root } from "./drill-under-node.mjs";
import { cppCalls, declaredCalls } from "./exports-declaration.mjs";

const folder = path.join(root, "src/web");
const declaration = await readFile(path.join(folder, "DrillExports.d.ts"), "utf8");

// The names of a union type of the declaration, as `export type Name = "A" | "B";`.
function union(name) {
  const body = new RegExp(`export type ${name} =([^;]*);`).exec(declaration)[1];
  return [...body.matchAll(/"(\w+)"/g)].map(([, n]) => n);
}

test("every exported call of the drill is declared as the C++ has it", async () => {
  const cpp = cppCalls(await readFile(path.join(folder, "DrillExports.cpp"), "utf8"));
  const declared = declaredCalls(declaration, "DrillExports");
  assert.ok(cpp.size > 0 && declared.size > 0, "no calls found: the patterns no longer fit the files");
  assert.deepEqual([...declared.keys()].sort(), [...cpp.keys()].sort());
  for (const [name, call] of cpp) {
    const typed = declared.get(name);
    assert.equal(typed.returns, call.returns, `${name}: its result`);
    assert.deepEqual(typed.parameters, call.parameters, `${name}: its parameters`);
  }
  // The calls that suspend are calls.
  for (const name of union("SuspendingCall")) assert.ok(declared.has(name), `${name} suspends but is no call`);
});

test("the built module has every declared call and no other", async () => {
  const module = await drillModule();
  // Emscripten's own exports: the allocator, its exceptions' and ASYNCIFY's helpers.
  const own = (name) => ["_malloc", "_free", "_setThrew"].includes(name) || /^(__|_asyncify_)/.test(name);
  const exported = Object.keys(module).filter((k) => /^_\w+$/.test(k) && typeof module[k] === "function" && !own(k));
  assert.deepEqual(exported.map((k) => k.slice(1)).sort(), [...declaredCalls(declaration, "DrillExports").keys()].sort());
});

test("the names the page presses and shows panels by are the drill's, and its set sizes the rules'", async () => {
  const module = await drillModule();
  const numbers = JSON.parse(module.UTF8ToString(module._drill_numbers()));
  // Their numbers are their places, which the page learns from the module.
  assert.deepEqual([...union("PressName")].sort(), [...numbers.presses].sort());
  assert.deepEqual([...union("KeyKindName")].sort(), [...numbers.keyKinds].sort());
  assert.deepEqual([...union("PanelName")].sort(), [...numbers.panels].sort());
  assert.deepEqual([...union("ReplyName")].sort(), [...numbers.replies].sort());
  for (const list of [numbers.presses, numbers.keyKinds, numbers.panels, numbers.replies])
    assert.equal(new Set(list).size, list.length);
  assert.deepEqual(numbers.setSizes, [5, 8, 10]);
  assert.equal(numbers.firstSetSize, 8);
  // A sign-in panel offers exactly the sizes the rules allow.
  const layout = JSON.parse(module.UTF8ToString(module._drill_layout()));
  assert.deepEqual(layout.setSizeOptions.map((o) => o.size), numbers.setSizes);
});
