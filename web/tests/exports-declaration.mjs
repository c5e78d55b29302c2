// A WebAssembly module's calls as its C++ exports them and as its .d.ts
// declares them, each with the kinds JavaScript passes: a text, a number,
// or nothing. The exports tests compare the two.

// A C++ type as JavaScript passes it.
function cppKind(type) {
  const t = type.replace(/\s+/g, " ").replace(/ \*/g, "*").trim();
  if (t === "void") return "void";
  if (t === "const char*" || t === "char*") return "text";
  if (t === "int" || t === "double") return "number";
  throw new Error(`no JavaScript kind for the C++ type "${t}"`);
}

// A declared type: a text pointer, a string, or a name of strings (a union of them).
function tsKind(type) {
  const t = type.trim();
  if (t === "void") return "void";
  if (t === "number") return "number";
  if (["TextPointer", "OwnedText", "string"].includes(t) || /^"/.test(t) || /Name$/.test(t)) return "text";
  throw new Error(`no kind for the declared type "${t}"`);
}

const parameters = (list, split) =>
  list
    .split(",")
    .map((p) => p.trim())
    .filter((p) => p !== "")
    .map(split);

// Every EMSCRIPTEN_KEEPALIVE function of the C++ source, by its name.
export function cppCalls(source) {
  const calls = new Map();
  for (const [, returns, name, params] of source.matchAll(/EMSCRIPTEN_KEEPALIVE\s+([\w\s*]+?)\s*\b(\w+)\s*\(([^)]*)\)/g))
    calls.set(name, {
      returns: cppKind(returns),
      parameters: parameters(params, (p) => {
        const [, type, parameter] = /^(.*?)\s*\b(\w+)$/.exec(p);
        return { name: parameter, kind: cppKind(type) };
      }),
    });
  return calls;
}

// Every call of the declaration's interface `name`, by its name.
export function declaredCalls(source, name) {
  const block = new RegExp(`interface ${name} \\{([\\s\\S]*?)\\n\\}`).exec(source)[1];
  const calls = new Map();
  for (const [, call, params, returns] of block.matchAll(/(\w+)\(([^)]*)\):\s*(\w+);/g))
    calls.set(call, {
      returns: tsKind(returns),
      parameters: parameters(params, (p) => {
        const [parameter, type] = p.split(":");
        return { name: parameter.trim(), kind: tsKind(type) };
      }),
    });
  return calls;
}
