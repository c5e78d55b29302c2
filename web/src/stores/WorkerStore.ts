import type { StoreReply, StoreRequest } from "./StoreMessages";
import type { DeviceStore, StoreFolder } from "./StoreFolder";

type Request = StoreRequest extends infer R ? (R extends unknown ? Omit<R, "id"> : never) : never;

// The private file system through the worker that holds synchronous access
// handles (store-worker.js beside the page).
export class WorkerStore implements DeviceStore {
  readonly kind = "privateSync";
  private next = 1;
  private readonly waiting = new Map<number, { resolve(v: unknown): void; reject(e: Error): void }>();
  private broken: Error | null = null;

  private constructor(private readonly worker: Worker) {
    worker.addEventListener("message", (event: MessageEvent<StoreReply>) => {
      const reply = event.data;
      const waiter = this.waiting.get(reply.id);
      this.waiting.delete(reply.id);
      if (reply.ok) waiter?.resolve(reply.value);
      else waiter?.reject(new Error(reply.error));
    });
    // A worker that fails (or is ended by the browser) fails every write
    // still waiting and every one after it, as a missing medium.
    worker.addEventListener("error", () => {
      this.broken = new Error("the records' worker has stopped");
      for (const waiter of this.waiting.values()) waiter.reject(this.broken);
      this.waiting.clear();
    });
  }

  // The store once its worker has started and undone any write a killed
  // tab left unfinished; null where the worker cannot keep records.
  static async start(): Promise<WorkerStore | null> {
    if (typeof Worker !== "function") return null;
    let worker: Worker;
    try {
      worker = new Worker("store-worker.js");
    } catch {
      return null;
    }
    const store = new WorkerStore(worker);
    const failed = new Promise<null>((resolve) => worker.addEventListener("error", () => resolve(null)));
    const started = store.ask({ op: "start" }).then(
      () => store,
      () => null,
    );
    const chosen = await Promise.race([started, failed]);
    if (chosen === null) worker.terminate();
    return chosen;
  }

  private ask(request: Request): Promise<unknown> {
    if (this.broken) return Promise.reject(this.broken);
    const id = this.next++;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      this.worker.postMessage({ ...request, id });
    });
  }

  async folder(folder: string): Promise<StoreFolder> {
    return {
      make: async (name) => void (await this.ask({ op: "make", folder, name })),
      write: async (name, bytes, replace) => void (await this.ask({ op: "write", folder, name, bytes, replace })),
      read: async (name, maxBytes) => (await this.ask({ op: "read", folder, name, maxBytes })) as Uint8Array,
      names: async () => (await this.ask({ op: "names", folder })) as string[],
    };
  }
}
