// SPDX-License-Identifier: GPL-3.0-or-later

// The drill's outcomes and texts for the exercise that the page shows, from
// testing/reference.py, which works them out apart from the program.
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { MessageChannel, Worker, receiveMessageOnPort } from 'node:worker_threads';
import { baseOfItem, firstBoxOfRow, ownLanguage } from './common.mjs';

const script = fileURLToPath(new URL('../../testing/reference.py', import.meta.url));

// The interpreter that `python3` names, asked for once: where `python3` is a
// launcher of interpreters, such as pyenv's, starting it for every answer
// took two thirds of each answer's time.
const python =
    spawnSync('python3', ['-S', '-c', 'import sys; print(sys.executable)'], { encoding: 'utf8' }).stdout?.trim() ||
    'python3';

// One process of the reference answers a test file's questions, as starting
// Python and reading the catalogs took 50 ms of processor time for each of
// the about 1200 questions of a run. It runs behind a thread of its own
// (reference-worker.mjs), so that a question is asked and answered at once,
// as the tests' helpers ask it; -S: Python without its site start-up.
let questions = null;
function answerOf(args) {
    if (questions === null) {
        const { port1, port2 } = new MessageChannel();
        const worker = new Worker(new URL('./reference-worker.mjs', import.meta.url), {
            workerData: { python, script, port: port2 },
            transferList: [port2],
        });
        // The test file ends when its tests do; the reference then reads the end of its questions.
        worker.unref();
        questions = port1;
    }
    const signal = new Int32Array(new SharedArrayBuffer(4));
    questions.postMessage({ args, signal });
    if (Atomics.wait(signal, 0, 0, 60000) === 'timed-out') throw new Error(`the reference did not answer ${args}`);
    return receiveMessageOnPort(questions).message;
}

// Its answers are kept for the test file's run, which asks the same several
// times, once in each screen size or language.
const answers = new Map();
function ask(args, failure) {
    const key = args.join('\0');
    if (answers.has(key)) return answers.get(key);
    const { out, error, status } = answerOf(args);
    if (status !== 0) throw new Error(`${failure}: ${error.trimEnd()}`);
    answers.set(key, out);
    return out;
}

export function reference(base, minuend, subtrahend, language = ownLanguage()) {
    const args = ['--json', '--language', language, String(base), minuend, subtrahend];
    return JSON.parse(ask(args, `no exercise in base ${base}: ${minuend} minus ${subtrahend}`));
}

// The note that the page shows for a teacher's link with this query, or null when the link sets its exercise.
export function linkNote(search, language = ownLanguage()) {
    return ask(['--link-note', search, '--language', language], `no note for ${search}`).trimEnd() || null;
}

// The catalog's text of `context` in `language`.
export function catalogText(context, language = ownLanguage()) {
    return ask(['--text', context, '--language', language], `no text of ${context}`).trimEnd();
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

// What a link to a teacher's set sets, from testing/reference.py: its base,
// its exercises in order as [minuend, subtrahend] as the boxes show them,
// and its note (null when nothing is wrong).
export function setOf(search, language = ownLanguage()) {
    return JSON.parse(ask(['--set', search, '--language', language], `no set for ${search}`));
}

// The borrows a teacher's set may ask for, in the order of the set maker's choices.
export const borrowKinds = ['any', 'at least one', 'every column below the highest', 'across a zero'];
