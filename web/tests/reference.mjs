// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's outcomes and texts for the exercise that the page shows, from
// testing/reference.py, which works them out apart from the program.
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const script = fileURLToPath(new URL('../../testing/reference.py', import.meta.url));

export function reference(base, minuend, subtrahend, language = 'sk') {
    const run = spawnSync('python3', [script, '--json', '--language', language, String(base), minuend, subtrahend],
                          { encoding: 'utf8' });
    if (run.status !== 0)
        throw new Error(`no exercise in base ${base}: ${minuend} minus ${subtrahend}: ${run.stderr || run.error}`);
    return JSON.parse(run.stdout);
}

// The digits of a row of four boxes as a reader hears them: the blank boxes left out.
export const shownNumber = (state, firstBox) =>
    [0, 1, 2, 3].map((i) => state.boxes[firstBox + i].text).filter((text) => text !== '').join(' ');

// The selected item is base 2 for item 0, and so on; the texts in `language`.
export const exerciseOf = (state, language = 'sk') =>
    reference(state.itemIndex + 2, shownNumber(state, 1), shownNumber(state, 5), language);

// A decimal digit that is not the right one: one outside the base where there is one.
export const wrongDigit = ({ base, digits }, order) => String(base < 10 ? 9 : (digits[order] + 1) % 10);
