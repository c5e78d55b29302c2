// The window's places, sizes, colours, captions and lettering, as the
// drill's WebAssembly hands them over from the look's table (src/look).
// Their types are made from that same table when the site is built
// (scripts/build-web.sh writes generated/LookTypes.ts): a face by its
// number in the table's faces, a place as (left, top, width, height).
import type { Colour, Layout, Lettering, Rect } from "./generated/LookTypes";

export type * from "./generated/LookTypes";

export const rgb = (c: Colour): string => `rgb(${c[0]}, ${c[1]}, ${c[2]})`;

// A lettering as CSS's font shorthand: the face's families in the table's
// order, then the kind of face where the device has none of them.
export function fontCss(layout: Layout, l: Lettering): string {
  const face = layout.faces[l.face];
  const generic = face.fixedPitch ? "monospace" : face.serif ? "serif" : "sans-serif";
  const families = face.families.map((f) => `"${f.replace(/["\\]/g, "")}"`).join(", ");
  return `${l.bold ? "bold" : "normal"} ${l.points}pt ${families}, ${generic}`;
}

// Places an element at a rectangle of its container.
export function place(el: HTMLElement, r: Rect): HTMLElement {
  el.style.left = `${r[0]}px`;
  el.style.top = `${r[1]}px`;
  el.style.width = `${r[2]}px`;
  el.style.height = `${r[3]}px`;
  return el;
}

export function letter(el: HTMLElement, layout: Layout, l: Lettering): HTMLElement {
  el.style.font = fontCss(layout, l);
  return el;
}
