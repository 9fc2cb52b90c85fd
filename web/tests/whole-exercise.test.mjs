// SPDX-License-Identifier: GPL-3.0-or-later

// A whole exercise typed with real keys in bases 2, 5 and 10: in every column
// a wrong digit, a letter, a pasted text and then the right digit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { windowState } from './harness.mjs';
import {
    answerBox,
    assertOnlyItsOwnTexts,
    clickItem,
    countAnnouncements,
    pageFacts,
    paste,
    useDrill,
} from './common.mjs';
import { exerciseOf, wrongDigit } from './reference.mjs';

const drill = useDrill();
// The page in Slovak, the program's own language; the others' whole exercises are languages.test.mjs's.
const [slovak] = pageFacts().languages;

function assertUntouchedLines(state) {
    assert.equal(state.lines.length, 20);
    for (const line of [0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19])
        assert.equal(state.lines[line], '', `line ${line}`);
}

// The reference refuses numbers with digits outside the base and a minuend
// smaller than the subtrahend.
function assertExerciseInBase(state, base) {
    const exercise = exerciseOf(state);
    assert.equal(exercise.base, base);
    // Leading zeros are blank boxes; the units box always shows its digit.
    for (const firstBox of [1, 5]) {
        const texts = [0, 1, 2, 3].map((i) => state.boxes[firstBox + i].text);
        const shown = texts.findIndex((text) => text !== '');
        assert.ok(shown >= 0 && shown <= 3);
        assert.ok(
            texts.slice(shown).every((text) => /^[0-9]$/.test(text)),
            JSON.stringify(texts),
        );
        assert.ok(shown === 3 || texts[shown] !== '0', `no leading zero in ${JSON.stringify(texts)}`);
    }
    return exercise;
}

function assertOrderActive(state, exercise, order) {
    for (let box = 9; box <= 12; ++box)
        assert.equal(state.boxes[box].enabled, box === answerBox(order), `Edit${box} enabled`);
    assert.deepEqual(state.lines.slice(1, 5), [...exercise.instructionLines[order], '', '']);
}

const rejectedInputs = [
    ['a letter typed', (page) => page.keyboard.type('x')],
    ['two digits pasted', (page) => paste(page, '12')],
];

for (const base of [2, 5, 10]) {
    test(`a whole exercise in base ${base}, with wrong and rejected input in every column`, async (t) => {
        const page = await drill.open(t);
        await assertOnlyItsOwnTexts(page, slovak, 'on opening');
        if (base !== 5) await clickItem(page, base - 2);
        let state = await windowState(page);
        const exercise = assertExerciseInBase(state, base);
        assertOrderActive(state, exercise, 0);
        await page.click('#Edit12');
        const announced = await countAnnouncements(page);
        let keys = 0;

        for (let order = 0; order < 4; ++order) {
            const box = `Edit${answerBox(order)}`;
            const borrowIn = exercise.borrowInLines[order];

            await page.keyboard.type(wrongDigit(exercise, order));
            state = await windowState(page);
            assert.equal(state.boxes[answerBox(order)].text, '', 'a wrong digit is cleared');
            assert.equal(state.boxes[answerBox(order)].enabled, true);
            assert.equal(state.focus, box, 'the focus stays in the box');
            assert.deepEqual(state.lines.slice(1, 5), [
                ...exercise.instructionLines[order],
                borrowIn,
                exercise.workedSteps[order],
            ]);
            assert.equal(state.announcement, exercise.heard.wrong[order]);

            // The borrow-in line stays; the hint alone is said.
            for (const [name, give] of rejectedInputs) {
                await give(page);
                state = await windowState(page);
                assert.equal(state.boxes[answerBox(order)].text, '', name);
                assert.deepEqual(state.lines.slice(3, 5), [borrowIn, exercise.rangeHint], name);
                assert.equal(state.announcement, exercise.heard.rejected, name);
                assert.equal(state.focus, box, name);
            }
            await assertOnlyItsOwnTexts(page, slovak, `after the wrong and rejected input of order ${order}`);

            await page.keyboard.type(String(exercise.digits[order]));
            keys += 2 + rejectedInputs.length;
            assert.equal(await announced(), keys, 'one announcement per key');
            state = await windowState(page);
            assert.equal(state.focus, null, 'no control keeps the focus after a right digit');
            assertUntouchedLines(state);
            if (order < 3) {
                assert.equal(
                    state.boxes[answerBox(order)].text,
                    String(exercise.digits[order]),
                    'the right digit stays',
                );
                assertOrderActive(state, exercise, order + 1);
                assert.equal(state.announcement, exercise.heard.right[order]);
                // Entering the next box says its column's instruction again.
                await page.click(`#Edit${11 - order}`);
                ++keys;
                assert.equal((await windowState(page)).announcement, exercise.heard.entering[order + 1]);
                assert.equal(await announced(), keys, 'entering the box is told once');
            }
        }

        // The right thousands digit brings the next exercise in the same base,
        // said with its numbers digit by digit.
        const next = assertExerciseInBase(state, base);
        assertOrderActive(state, next, 0);
        assert.equal(state.itemIndex, base - 2);
        for (let answerBox = 9; answerBox <= 12; ++answerBox) assert.equal(state.boxes[answerBox].text, '');
        assert.equal(state.announcement, next.heard.newExercise);
    });
}
