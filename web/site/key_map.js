// SPDX-License-Identifier: MIT
// Keys onto the game's keys (the numbers from the engine's key table, in
// tables.js): the letters and digits by their place on the keyboard, so
// shortcuts work in any layout, the named keys by their names.
const {keys: kKeys, modifiers: kModifiers} = window.tarlinaTables;

export const kNoKey = kKeys.None;
export const keyOf = (event) => kKeys.byCode[event.code] ?? kKeys.byKey[event.key] ?? kKeys.None;
export const modifiersOf = (event) => (event.shiftKey ? kModifiers.shift : 0) | (event.ctrlKey ? kModifiers.ctrl : 0)
  | (event.altKey ? kModifiers.alt : 0) | (event.metaKey ? kModifiers.meta : 0);
// The character the key types, as a code point; 0 for none.
export const typedLetter = (event) => ([...event.key].length === 1 ? event.key.codePointAt(0) : 0);
