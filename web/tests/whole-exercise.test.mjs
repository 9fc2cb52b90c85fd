// SPDX-License-Identifier: GPL-3.0-or-later

// A whole exercise typed with real keys in bases 2, 5 and 10: in every column
// a wrong digit, a letter, a pasted text and then the right digit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { windowState } from './harness.mjs';
import { clickItem, countAnnouncements, paste, useDrill } from './common.mjs';
import { borrowInLine, exerciseOf, instruction, rangeHint, valueOf, workedStep, wrongDigit } from './drill-oracle.mjs';

const drill = useDrill();

function assertUntouchedLines(state) {
    assert.equal(state.lines.length, 20);
    for (const line of [0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19])
        assert.equal(state.lines[line], '', `line ${line}`);
}

function assertExerciseInBase(state, base) {
    const exercise = exerciseOf(state);
    assert.equal(exercise.base, base);
    for (const digit of [...exercise.a, ...exercise.b])
        assert.ok(digit < base, `digit ${digit} in base ${base}`);
    assert.ok(valueOf(exercise.a, base) >= valueOf(exercise.b, base), 'the minuend is the larger number');
    // Leading zeros are blank boxes; the units box always shows its digit.
    for (const firstBox of [1, 5]) {
        const texts = [0, 1, 2, 3].map((i) => state.boxes[firstBox + i].text);
        const shown = texts.findIndex((text) => text !== '');
        assert.ok(shown >= 0 && shown <= 3);
        assert.ok(texts.slice(shown).every((text) => /^[0-9]$/.test(text)), JSON.stringify(texts));
        assert.ok(shown === 3 || texts[shown] !== '0', `no leading zero in ${JSON.stringify(texts)}`);
    }
    return exercise;
}

function assertOrderActive(state, order) {
    for (let box = 9; box <= 12; ++box)
        assert.equal(state.boxes[box].enabled, box === 12 - order, `Edit${box} enabled`);
    assert.deepEqual(state.lines.slice(1, 5), [...instruction[order], '', '']);
}

for (const base of [2, 5, 10]) {
    test(`a whole exercise in base ${base}, with wrong and rejected input in every column`, async (t) => {
        const page = await drill.open(t);
        if (base !== 5)
            await clickItem(page, base - 2);
        let state = await windowState(page);
        const exercise = assertExerciseInBase(state, base);
        assertOrderActive(state, 0);
        await page.click('#Edit12');
        const announced = await countAnnouncements(page);
        let keys = 0;

        for (let order = 0; order < 4; ++order) {
            const box = `Edit${12 - order}`;
            const borrowIn = order === 0 ? '' : borrowInLine(exercise.borrow[order - 1]);
            const heard = (feedback) => (borrowIn === '' ? feedback : `${borrowIn} ${feedback}`);

            await page.keyboard.type(wrongDigit(exercise, order));
            state = await windowState(page);
            assert.equal(state.boxes[12 - order].text, '', 'a wrong digit is cleared');
            assert.equal(state.boxes[12 - order].enabled, true);
            assert.equal(state.focus, box, 'the focus stays in the box');
            assert.deepEqual(state.lines.slice(1, 5), [...instruction[order], borrowIn, workedStep(exercise, order)]);
            assert.equal(state.announcement, heard(workedStep(exercise, order)));

            await page.keyboard.type('x');
            state = await windowState(page);
            assert.equal(state.boxes[12 - order].text, '');
            assert.deepEqual(state.lines.slice(3, 5), [borrowIn, rangeHint(base)]);
            // Line 3 still shows the borrow; only the change this key made is said.
            assert.equal(state.announcement, rangeHint(base));

            await paste(page, '12');
            state = await windowState(page);
            assert.equal(state.boxes[12 - order].text, '');
            assert.deepEqual(state.lines.slice(3, 5), [borrowIn, rangeHint(base)]);
            assert.equal(state.announcement, rangeHint(base));
            assert.equal(state.focus, box);

            await page.keyboard.type(String(exercise.d[order]));
            keys += 4;
            assert.equal(await announced(), keys, 'one announcement per key');
            state = await windowState(page);
            assert.equal(state.focus, null, 'no control keeps the focus after a right digit');
            assertUntouchedLines(state);
            if (order < 3) {
                assert.equal(state.boxes[12 - order].text, String(exercise.d[order]), 'the right digit stays');
                assertOrderActive(state, order + 1);
                assert.equal(state.announcement, instruction[order + 1].join(' '));
                await page.click(`#Edit${11 - order}`);
            }
        }

        // The right thousands digit brings the next exercise in the same base.
        assertOrderActive(state, 0);
        assert.equal(state.itemIndex, base - 2);
        for (let answerBox = 9; answerBox <= 12; ++answerBox)
            assert.equal(state.boxes[answerBox].text, '');
        assertExerciseInBase(state, base);
        // Digit by digit, the blank leading boxes left out.
        const number = (firstBox) => [0, 1, 2, 3].map((i) => state.boxes[firstBox + i].text)
            .filter((digit) => digit !== '').join(' ');
        assert.equal(state.announcement,
                     `Nový príklad: ${number(1)} mínus ${number(5)}. ${instruction[0].join(' ')}`);
    });
}
