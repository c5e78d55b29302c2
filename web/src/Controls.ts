// A button of the drawing area that takes its own pointer: it acts when the
// finger or mouse that pressed it is lifted over it, so pupils in other bands
// can press their own buttons at the same moment, and a finger that slides
// off the button lets it go without acting. The keyboard (Enter, Space)
// acts on it as on any button.
export function pressable(el: HTMLElement, act: () => void): HTMLElement {
  let pointer: number | null = null;
  const release = () => {
    pointer = null;
    el.classList.remove("pressed");
  };
  el.addEventListener("pointerdown", (e) => {
    if (pointer !== null || (e.pointerType === "mouse" && e.button !== 0)) return;
    pointer = e.pointerId;
    el.classList.add("pressed");
    // Touch pointers are captured by the element they start on; release that,
    // so that sliding off is seen as leaving.
    if (el.hasPointerCapture(e.pointerId)) el.releasePointerCapture(e.pointerId);
    e.preventDefault();
  });
  el.addEventListener("pointerup", (e) => {
    if (e.pointerId !== pointer) return;
    release();
    act();
  });
  el.addEventListener("pointerleave", (e) => e.pointerId === pointer && release());
  el.addEventListener("pointercancel", (e) => e.pointerId === pointer && release());
  el.addEventListener("click", (e) => {
    if (e.detail === 0) act(); // from the keyboard
  });
  return el;
}

// Acts when the finger or mouse that went down on the element (and that
// `accepts`) is lifted, whatever other fingers do meanwhile: browsers leave
// out the click, and the focus a tap gives, while another finger is down.
// Unlike a button it keeps the browser's own handling of the press (a
// box's caret and input method).
export function onRelease(el: HTMLElement, act: () => void, accepts: (e: PointerEvent) => boolean = () => true): void {
  let pointer: number | null = null;
  el.addEventListener("pointerdown", (e) => {
    if (e.pointerType === "mouse" && e.button !== 0) return;
    if (accepts(e)) pointer = e.pointerId;
  });
  el.addEventListener("pointerup", (e) => {
    if (e.pointerId !== pointer) return;
    pointer = null;
    act();
  });
  for (const gone of ["pointerleave", "pointercancel"] as const) el.addEventListener(gone, (e) => e.pointerId === pointer && (pointer = null));
}

export function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  className: string,
  parent: HTMLElement | null,
  text?: string,
): HTMLElementTagNameMap[K] {
  const el = document.createElement(tag);
  if (className) el.className = className;
  if (text !== undefined) el.textContent = text; // always text, never markup
  parent?.appendChild(el);
  return el;
}
