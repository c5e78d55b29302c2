import type { ClassView, PupilView, SummaryView } from "./Protocol";
import { SummaryPageCaptions } from "./SummaryPageCaptions";

// What the teacher has chosen in the list: every class, one class or one
// pupil. Kept by name, so that it outlives a new reading of the records.
export type Selection = { kind: "all" } | { kind: "class"; className: string } | { kind: "pupil"; className: string; name: string };

export interface Chosen {
  title: string;
  subtitle: string;
  group: ClassView; // the class (or every class) shown or holding the pupil
  pupils: PupilView[]; // the pupils shown
  pupil: PupilView | null; // the one pupil chosen
}

export function resolve(summary: SummaryView, selection: Selection): Chosen {
  const pupilsOf = (group: ClassView) => group.pupils.map((i) => summary.pupils[i]);
  if (selection.kind !== "all") {
    const group = summary.classes.find((c) => c.name === selection.className);
    if (group && selection.kind === "class") return { title: group.name, subtitle: group.title, group, pupils: pupilsOf(group), pupil: null };
    const pupil = group && pupilsOf(group).find((p) => p.name === (selection as { name: string }).name);
    if (group && pupil) return { title: pupil.name, subtitle: pupil.className, group, pupils: [pupil], pupil };
  }
  const all = summary.everyone;
  return { title: SummaryPageCaptions.everyone, subtitle: all.title, group: all, pupils: pupilsOf(all), pupil: null };
}

export function same(a: Selection, b: Selection): boolean {
  return JSON.stringify(a) === JSON.stringify(b);
}
