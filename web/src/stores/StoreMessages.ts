// What the page asks of the worker that keeps the records through
// synchronous access handles, and its answers.
export type StoreRequest = { id: number } & (
  | { op: "start" }
  | { op: "make"; folder: string; name: string }
  | { op: "write"; folder: string; name: string; bytes: Uint8Array; replace: boolean }
  | { op: "read"; folder: string; name: string; maxBytes: number }
  | { op: "names"; folder: string }
);

export type StoreReply = { id: number } & ({ ok: true; value: unknown } | { ok: false; error: string });
