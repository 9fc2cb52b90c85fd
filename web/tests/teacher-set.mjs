// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's set as the tests make and read it, as a teacher does: the set
// maker opened, its fields filled, its button pressed; the link it shows;
// the exercises that the drill shows one after another.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { siteDir, startServer, windowState } from './harness.mjs';
import { answerBox, firstBoxOfRow, pageFacts } from './common.mjs';
import { exerciseOf, shownNumber } from './reference.mjs';

// The option of a select chosen as a person chooses it; WebKit's driver has no
// such call, so there the page is given the choice as its select would give it.
async function choose(page, selector, value) {
    if (typeof page.select === 'function') return page.select(selector, value);
    return page.$eval(
        selector,
        (select, chosen) => {
            select.value = chosen;
            select.dispatchEvent(new Event('input', { bubbles: true }));
            select.dispatchEvent(new Event('change', { bubbles: true }));
        },
        value,
    );
}

// Types `text` into the field of how many exercises, in place of what it holds.
export async function typeCount(page, text) {
    await page.click('#SetCount', { count: 3 });
    await page.keyboard.press('Backspace');
    if (text !== '') await page.keyboard.type(text);
}

export async function openSetMaker(page) {
    if (!(await page.$eval('#SetMaker', (details) => details.open))) await page.click('#SetMakerSwitch');
}

// Makes a set with the set maker; the link it shows, with its word of whether it was copied.
export async function makeSet(page, { base, count, kind }) {
    await openSetMaker(page);
    await choose(page, '#SetBase', String(base));
    await typeCount(page, String(count));
    await page.click(`#SetBorrows${kind} input`);
    await page.click('#MakeSet');
    await page.waitForFunction(() => !document.getElementById('SetMade').hidden);
    return page.$eval('#SetMade', (made) => ({
        word: made.querySelector('span').textContent,
        link: made.querySelector('input').value,
        worksheet: made.querySelector('a').href,
    }));
}

// The site served without the teacher's module, as a page finds it that
// cannot fetch it; `restore` serves it again, `stop` ends the server.
export async function serverWithoutTeacherModule() {
    const dir = mkdtempSync(join(tmpdir(), 'velorim-site-'));
    cpSync(siteDir(), dir, { recursive: true });
    const module = pageFacts().teacherModule;
    rmSync(join(dir, module));
    const server = await startServer(dir);
    return {
        url: server.url,
        restore: () => cpSync(join(siteDir(), module), join(dir, module)),
        stop: async () => {
            await server.stop();
            rmSync(dir, { recursive: true, force: true });
        },
    };
}

// Leaves out of `problems` the browser's own word that it was answered 404, which Chromium gives on its console.
export function dropNotFound(problems) {
    const notFound = (problem) => /^console error: Failed to load resource: .* 404 /.test(problem);
    for (let at = problems.findIndex(notFound); at >= 0; at = problems.findIndex(notFound)) problems.splice(at, 1);
}

// The two numbers on the screen, as the boxes show them.
export const shownNumbers = (state) => [0, 1].map((row) => shownNumber(state, firstBoxOfRow(row)));

// Types the right digits of the exercise on the screen, from the units; the state after the last.
export async function completeExercise(page, language) {
    const exercise = exerciseOf(await windowState(page), language);
    for (let order = 0; order < 4; ++order) {
        await page.click(`#Edit${answerBox(order)}`);
        await page.keyboard.type(String(exercise.digits[order]));
    }
    return windowState(page);
}

// The drill shows `exercises` one after another, each after the right thousands
// digit of the one before, then a drawn one in the same base.
export async function goThroughSet(page, exercises, base, language) {
    let state = await windowState(page);
    for (const [number, exercise] of exercises.entries()) {
        assert.deepEqual(shownNumbers(state), exercise, `exercise ${number + 1} of the set`);
        assert.equal(state.itemIndex, base - 2);
        state = await completeExercise(page, language);
    }
    assert.equal(exerciseOf(state, language).base, base, "a drawn exercise in the set's base follows");
    return state;
}
