// The beep of a mark, the program's own sound, played with Web Audio. The
// sound is fetched and decoded once; the audio context starts at the first
// touch or key, as browsers allow.
export class Beep {
  private context: AudioContext | null = null;
  private sound: AudioBuffer | null = null;

  constructor(private readonly url: string) {
    const wake = () => {
      this.start();
      removeEventListener("pointerdown", wake, true);
      removeEventListener("keydown", wake, true);
    };
    addEventListener("pointerdown", wake, true);
    addEventListener("keydown", wake, true);
  }

  private start(): void {
    if (this.context) return;
    try {
      this.context = new AudioContext();
      fetch(this.url)
        .then((r) => r.arrayBuffer())
        .then((data) => this.context!.decodeAudioData(data))
        .then((buffer) => (this.sound = buffer))
        .catch(() => undefined);
    } catch {
      this.context = null; // no sound on this device: the marks still show
    }
  }

  play(): void {
    const c = this.context;
    if (!c || !this.sound) return;
    if (c.state === "suspended") void c.resume();
    const source = c.createBufferSource();
    source.buffer = this.sound;
    source.connect(c.destination);
    source.start();
  }
}
