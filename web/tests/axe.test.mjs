// SPDX-License-Identifier: GPL-3.0-or-later

// axe-core's checks of the page at a desktop's size and at a phone's, in each
// state an exercise passes through: nothing violated and nothing left for a
// person to decide.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { lacks, windowState } from './harness.mjs';
import { answerBox, pageFacts, tap, useDrill } from './common.mjs';
import { exerciseOf, wrongDigit } from './reference.mjs';

const drill = useDrill();

// axe's own build, as the lock file pins it; evaluated in the page, not added
// to it as an element that axe would then check.
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The rules that axe runs by default, and besides every rule of these tags
// but the experimental ones, which axe leaves out of a run by tags as well.
const kTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

async function audit(page) {
    if (await page.evaluate(() => typeof window.axe === 'undefined')) await page.evaluate(axeSource);
    return page.evaluate(async (tags) => {
        const rules = {};
        for (const rule of window.axe.getRules(tags)) {
            if (!rule.tags.includes('experimental')) rules[rule.ruleId] = { enabled: true };
        }
        const results = await window.axe.run(document, { rules, resultTypes: ['violations', 'incomplete'] });
        const findings = (kind) =>
            results[kind].flatMap((result) =>
                result.nodes.map((node) => ({
                    rule: result.id,
                    impact: result.impact ?? node.impact,
                    target: node.target.join(' '),
                    message: `${result.help}. ${
                        node.failureSummary ??
                        [...node.any, ...node.all, ...node.none].map((check) => check.message).join('; ')
                    }`,
                })),
            );
        return {
            ran:
                results.passes.length +
                results.inapplicable.length +
                results.violations.length +
                results.incomplete.length,
            violations: findings('violations'),
            incomplete: findings('incomplete'),
        };
    }, kTags);
}

function describe(findings) {
    return findings
        .map(
            ({ rule, impact, target, message }) =>
                `  ${rule} (${impact}) at ${target}: ${message.replace(/\s*\n\s*/g, ' | ')}`,
        )
        .join('\n');
}

// A box taken as a person takes it at each size: clicked, or tapped.
const into = (page, touch, selector) => (touch ? tap(page, selector) : page.click(selector));

// Each state follows from the one before it, on the same page, and is checked
// to be the one named before axe looks at it.
const states = [
    [
        'at the start',
        async () => {},
        (state, exercise) => {
            assert.equal(state.announcement, exercise.heard.newExercise);
        },
    ],
    [
        'after a wrong digit',
        async (page, touch, exercise) => {
            await into(page, touch, '#Edit12');
            await page.keyboard.type(wrongDigit(exercise, 0));
        },
        (state, exercise, picture) => {
            assert.equal(state.lines[4], exercise.workedSteps[0]);
            assert.equal(state.focus, 'Edit12');
            assert.equal(picture, exercise.pictures[0].words, 'the column as dots is shown');
        },
    ],
    [
        'after a rejected letter',
        (page) => page.keyboard.type('x'),
        (state, exercise) => {
            assert.equal(state.lines[4], exercise.rangeHint);
            assert.equal(state.announcement, exercise.heard.rejected);
        },
    ],
    [
        'after a right digit',
        (page, touch, exercise) => page.keyboard.type(String(exercise.digits[0])),
        (state, exercise) => {
            assert.equal(state.boxes[12].text, String(exercise.digits[0]));
            assert.equal(state.announcement, exercise.heard.right[0]);
        },
    ],
    [
        'after the right thousands digit, in a new exercise',
        async (page, touch, exercise) => {
            for (let order = 1; order < 4; ++order) {
                await into(page, touch, `#Edit${answerBox(order)}`);
                await page.keyboard.type(String(exercise.digits[order]));
            }
        },
        (state) => {
            assert.equal(state.boxes[12].text, '');
            assert.equal(state.announcement, exerciseOf(state).heard.newExercise);
        },
    ],
];

const sizes = [
    ['a desktop', { width: 1280, height: 800 }],
    ['a phone', { width: 390, height: 844, touch: true }],
];

for (const [sizeName, options] of sizes) {
    test(
        `axe on ${sizeName} (${options.width}×${options.height})`,
        { skip: options.touch && lacks('touch') },
        async (t) => {
            const page = await drill.open(t, options);
            const exercise = exerciseOf(await windowState(page));
            for (const [stateName, reach, isReached] of states) {
                // A state not reached ends the walk: the states after it would be others.
                await reach(page, options.touch === true, exercise);
                isReached(
                    await windowState(page),
                    exercise,
                    await page.$eval('#ColumnPicture', (figure) =>
                        figure.hidden ? null : figure.querySelector('figcaption').textContent,
                    ),
                );
                await t.test(stateName, async () => {
                    const { ran, violations, incomplete } = await audit(page);
                    assert.ok(ran > 50, `axe ran only ${ran} rules`);
                    assert.ok(
                        violations.length === 0 && incomplete.length === 0,
                        `axe ${stateName} on ${sizeName}:\nviolations:\n${describe(violations)}\n` +
                            `incomplete (for a person to decide):\n${describe(incomplete)}`,
                    );
                });
            }
        },
    );
}

for (const [sizeName, options] of sizes) {
    test(
        `axe on ${sizeName} with the note on a teacher's link that sets no exercise`,
        { skip: options.touch && lacks('touch') },
        async (t) => {
            const page = await drill.open(t, { ...options, search: '?base=5&minuend=75&subtrahend=1' });
            assert.equal(await page.$eval('#LinkNote', (note) => note.hidden), false);
            const { violations, incomplete } = await audit(page);
            assert.ok(
                violations.length === 0 && incomplete.length === 0,
                `violations:\n${describe(violations)}\nincomplete:\n${describe(incomplete)}`,
            );
        },
    );
}

// The set maker, opened, in each state a teacher brings it to, and the worksheet of a set.
const setMakerStates = [
    ['opened', (page) => page.click('#SetMakerSwitch')],
    [
        'with a number of exercises that it does not take',
        async (page) => {
            await page.click('#SetCount', { count: 3 });
            await page.keyboard.type('0');
            await page.click('#MakeSet');
        },
    ],
    [
        'with the link to a set and to its worksheet',
        async (page) => {
            await page.click('#SetCount', { count: 3 });
            await page.keyboard.type('5');
            await page.click('#MakeSet');
            await page.waitForFunction(() => !document.getElementById('SetMade').hidden);
        },
    ],
];

for (const [sizeName, options] of sizes) {
    test(`axe on ${sizeName} on the set maker`, { skip: options.touch && lacks('touch') }, async (t) => {
        const page = await drill.open(t, { ...options, search: '?lang=sk' });
        for (const [stateName, reach] of setMakerStates) {
            await reach(page);
            await t.test(stateName, async () => {
                const { violations, incomplete } = await audit(page);
                assert.ok(
                    violations.length === 0 && incomplete.length === 0,
                    `violations:\n${describe(violations)}\nincomplete:\n${describe(incomplete)}`,
                );
            });
        }
    });

    test(`axe on ${sizeName} on a worksheet`, { skip: options.touch && lacks('touch') }, async (t) => {
        const page = await drill.open(t, { ...options, search: '?base=10&set=4003-1234,75-1,507-9&lang=sk&sheet=1' });
        await page.waitForFunction(() => !document.getElementById('Sheet').hidden);
        const { ran, violations, incomplete } = await audit(page);
        assert.ok(ran > 50, `axe ran only ${ran} rules`);
        assert.ok(
            violations.length === 0 && incomplete.length === 0,
            `violations:\n${describe(violations)}\nincomplete:\n${describe(incomplete)}`,
        );
    });
}

// The set maker with a set made, and its worksheet, in each other language, whose texts are their own.
for (const { code: language } of pageFacts().languages.slice(1)) {
    test(`axe in ${language} on the set maker and on a worksheet`, async (t) => {
        const page = await drill.open(t, { search: `?lang=${language}` });
        for (const [, reach] of setMakerStates) await reach(page);
        const sheet = await drill.open(t, { search: `?base=3&set=2001-1012,120-0&lang=${language}&sheet=1` });
        await sheet.waitForFunction(() => !document.getElementById('Sheet').hidden);
        for (const [shown, audited] of [
            ['the set maker', page],
            ['the worksheet', sheet],
        ]) {
            const { violations, incomplete } = await audit(audited);
            assert.ok(
                violations.length === 0 && incomplete.length === 0,
                `${shown}: violations:\n${describe(violations)}\nincomplete:\n${describe(incomplete)}`,
            );
        }
    });
}
