// The reading worker's typed calls into the summary's WebAssembly match the
// C++ that exports them: every call of SummaryExports.cpp is declared in
// SummaryExports.d.ts and no other, with the same parameters in the same
// order and a result of the same kind. tsc checks the worker against the
// declaration; this checks the declaration against the C++.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { cppCalls, declaredCalls } from "./exports-declaration.mjs";

const folder = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../src/summaryweb");

test("every exported call of the summary's core is declared as the C++ has it", async () => {
  const cpp = cppCalls(await readFile(path.join(folder, "SummaryExports.cpp"), "utf8"));
  const declared = declaredCalls(await readFile(path.join(folder, "SummaryExports.d.ts"), "utf8"), "SummaryExports");
  assert.ok(cpp.size > 0 && declared.size > 0, "no calls found: the patterns no longer fit the files");
  assert.deepEqual([...declared.keys()].sort(), [...cpp.keys()].sort());
  for (const [name, call] of cpp) {
    const typed = declared.get(name);
    assert.equal(typed.returns, call.returns, `${name}: its result`);
    assert.deepEqual(
      typed.parameters.map((p) => p.name),
      call.parameters.map((p) => p.name),
      `${name}: its parameters`,
    );
    // A `const char *` is a text, or the place of bytes the worker copied into the core.
    call.parameters.forEach((p, i) => {
      const kind = typed.parameters[i].kind;
      assert.ok(kind === p.kind || (p.kind === "text" && kind === "number"), `${name}: ${p.name} is ${kind}, in C++ ${p.kind}`);
    });
  }
});
