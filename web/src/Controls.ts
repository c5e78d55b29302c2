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
