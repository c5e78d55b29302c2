// The zip writer, in a file of its own: the page loads it only when the
// teacher saves the records as a zip.
export { zipSync } from "fflate";
