// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's outcomes and texts for the exercise that the page shows, from
// testing/reference.py, which works them out apart from the program.
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { baseOfItem, firstBoxOfRow, ownLanguage } from './common.mjs';

const script = fileURLToPath(new URL('../../testing/reference.py', import.meta.url));

export function reference(base, minuend, subtrahend, language = ownLanguage()) {
    const run = spawnSync('python3', [script, '--json', '--language', language, String(base), minuend, subtrahend], {
        encoding: 'utf8',
    });
    if (run.status !== 0)
        throw new Error(`no exercise in base ${base}: ${minuend} minus ${subtrahend}: ${run.stderr || run.error}`);
    return JSON.parse(run.stdout);
}

// The note that the page shows for a teacher's link with this query, or null when the link sets its exercise.
export function linkNote(search, language = ownLanguage()) {
    const run = spawnSync('python3', [script, '--link-note', search, '--language', language], { encoding: 'utf8' });
    if (run.status !== 0) throw new Error(`no note for ${search}: ${run.stderr || run.error}`);
    return run.stdout.trimEnd() || null;
}

// The catalog's text of `context` in `language`.
export function catalogText(context, language = ownLanguage()) {
    const run = spawnSync('python3', [script, '--text', context, '--language', language], { encoding: 'utf8' });
    if (run.status !== 0) throw new Error(`no text of ${context}: ${run.stderr || run.error}`);
    return run.stdout.trimEnd();
}

// The digits of a row of four boxes as a reader hears them: the blank boxes left out.
export const shownNumber = (state, firstBox) =>
    [0, 1, 2, 3]
        .map((i) => state.boxes[firstBox + i].text)
        .filter((text) => text !== '')
        .join(' ');

// The exercise of the selected base, with its texts in `language`.
export const exerciseOf = (state, language = ownLanguage()) =>
    reference(
        baseOfItem(state.itemIndex),
        shownNumber(state, firstBoxOfRow(0)),
        shownNumber(state, firstBoxOfRow(1)),
        language,
    );

// A decimal digit that is not the right one: one outside the base where there is one.
export const wrongDigit = ({ base, digits }, order) => String(base < 10 ? 9 : (digits[order] + 1) % 10);
