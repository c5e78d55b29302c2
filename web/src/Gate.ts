// One call into the drill at a time. A call may suspend the drill (a message
// on screen, a file being written); presses and timers that come meanwhile
// wait here and follow in their order, as events wait for a handler on the
// desktop.
export class Gate {
  private tail: Promise<unknown> = Promise.resolve();

  run<T>(call: () => Promise<T> | T): Promise<T> {
    const done = this.tail.then(call);
    this.tail = done.catch(() => undefined);
    return done;
  }
}
