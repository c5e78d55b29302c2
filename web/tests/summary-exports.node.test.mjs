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

const folder = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../src/summaryweb");

// A C++ type as JavaScript passes it: a text (or the place of bytes) or a number.
function cppKind(type) {
  const t = type.replace(/\s+/g, " ").trim();
  if (t === "void") return "void";
  if (t === "const char *" || t === "const char*") return "text";
  if (t === "int" || t === "double") return "number";
  throw new Error(`no JavaScript kind for the C++ type "${t}"`);
}

function tsKind(type) {
  const t = type.trim();
  if (t === "void") return "void";
  if (t === "TextPointer") return "text";
  if (t === "number") return "number";
  if (t === "string" || /^"/.test(t) || /Name$/.test(t)) return "text";
  throw new Error(`no kind for the declared type "${t}"`);
}

async function cppCalls() {
  const source = await readFile(path.join(folder, "SummaryExports.cpp"), "utf8");
  const calls = new Map();
  for (const [, returns, name, params] of source.matchAll(/EMSCRIPTEN_KEEPALIVE\s+([\w\s*]+?)\s*\b(summary_\w+)\s*\(([^)]*)\)/g)) {
    const parameters = params
      .split(",")
      .map((p) => p.trim())
      .filter((p) => p !== "")
      .map((p) => {
        const [, type, parameter] = /^(.*?)\s*\b(\w+)$/.exec(p);
        return { name: parameter, kind: cppKind(type) };
      });
    calls.set(name, { returns: cppKind(returns), parameters });
  }
  return calls;
}

async function declaredCalls() {
  const source = await readFile(path.join(folder, "SummaryExports.d.ts"), "utf8");
  const block = /interface SummaryExports \{([\s\S]*?)\n\}/.exec(source)[1];
  const calls = new Map();
  for (const [, name, params, returns] of block.matchAll(/(summary_\w+)\(([^)]*)\):\s*(\w+);/g)) {
    const parameters = params
      .split(",")
      .map((p) => p.trim())
      .filter((p) => p !== "")
      .map((p) => {
        const [parameter, type] = p.split(":");
        return { name: parameter.trim(), kind: tsKind(type) };
      });
    calls.set(name, { returns: tsKind(returns), parameters });
  }
  return calls;
}

test("every exported call of the summary's core is declared as the C++ has it", async () => {
  const cpp = await cppCalls();
  const declared = await declaredCalls();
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
