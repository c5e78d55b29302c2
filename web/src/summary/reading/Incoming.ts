import type { Chosen } from "./Listing";

// The rest of a large choice of files, which the page hands over a few
// hundred at a time after the open ("more"): read as it comes.
export class Incoming {
  private readonly parts: Chosen[] = [];
  private waiting: ((part: Chosen | null) => void) | null = null;
  private left: number;
  private closed = false;

  constructor(files: number) {
    this.left = files;
  }

  add(part: Chosen): void {
    this.left -= part.length;
    if (this.waiting) {
      const wake = this.waiting;
      this.waiting = null;
      wake(part);
    } else this.parts.push(part);
  }

  // Another source opened: no more comes.
  close(): void {
    this.closed = true;
    this.waiting?.(null);
    this.waiting = null;
  }

  // The next part, null when all have come.
  next(): Promise<Chosen | null> {
    const part = this.parts.shift();
    if (part) return Promise.resolve(part);
    if (this.closed || this.left <= 0) return Promise.resolve(null);
    return new Promise((resolve) => (this.waiting = resolve));
  }
}
