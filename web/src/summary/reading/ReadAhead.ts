// Files read as they are found: small files fetched together in batches
// (each read of the browser's has its own cost, whatever its size), a few
// batches on their way while the one before is parsed, so that the
// browser's reading, the listing of what is still to come and the parsing
// overlap. A file of unknown or large size is a batch of its own.
export interface BatchLimits {
  fileBytes: number; // files up to this size share a batch
  files: number; // at most this many files a batch
  bytes: number; // and at most this many bytes
  ahead: number; // batches on their way at once
}

export class ReadAhead<F extends { file: Blob | null }, R> {
  // Batches closed and not yet asked for.
  private readonly waiting: F[][] = [];
  private open: F[] | null = null; // the batch of small files being filled
  private openBytes = 0;
  private readonly ahead: { batch: F[]; fetched: Promise<R[]> }[] = [];
  private wake: (() => void) | null = null;
  private ended = false;

  constructor(
    private readonly limits: BatchLimits,
    private readonly fetchBatch: (batch: F[]) => Promise<R[]>,
    private readonly parse: (file: F, fetched: R) => void,
    private readonly stopped: () => boolean,
  ) {}

  add(files: F[]): void {
    for (const f of files) {
      const size = f.file?.size ?? Infinity;
      if (size > this.limits.fileBytes) {
        this.waiting.push([f]);
        continue;
      }
      if (this.open !== null && (this.open.length === this.limits.files || this.openBytes + size > this.limits.bytes))
        this.close();
      this.open ??= [];
      this.open.push(f);
      this.openBytes += size;
    }
    if (this.open?.length === this.limits.files) this.close();
    this.fill();
  }

  // No more files come.
  end(): void {
    this.ended = true;
    this.close();
    this.fill();
  }

  // Parses the files in turn as their batches come in; false when stopped.
  async run(): Promise<boolean> {
    for (;;) {
      const next = this.ahead.shift();
      if (next === undefined) {
        if (this.ended) return true;
        await new Promise<void>((resolve) => (this.wake = resolve));
        continue;
      }
      const fetched = await next.fetched;
      if (this.stopped()) return false;
      this.fill();
      next.batch.forEach((f, i) => this.parse(f, fetched[i]));
    }
  }

  private close(): void {
    if (this.open !== null && this.open.length > 0) this.waiting.push(this.open);
    this.open = null;
    this.openBytes = 0;
  }

  private fill(): void {
    // Nothing else on its way: a part-filled batch goes rather than wait.
    if (this.ahead.length === 0 && this.waiting.length === 0) this.close();
    while (this.ahead.length < this.limits.ahead && this.waiting.length > 0) {
      const batch = this.waiting.shift()!;
      this.ahead.push({ batch, fetched: this.fetchBatch(batch) });
    }
    const wake = this.wake;
    this.wake = null;
    wake?.();
  }
}
