// SPDX-License-Identifier: GPL-3.0-or-later

// The page in every language of the catalogs: Slovak unless a language is
// chosen, whatever the browser's own; ?lang= or the language switch chooses,
// and the choice is kept for the next visit, offline too; a page in one
// language shows and says none of another's texts; the switch serves the
// keyboard, touch and screen readers on a phone and a desktop; every guidance
// line and label fits its place in every language.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks, launchEngine, openDrill, waitForExercise, windowState } from './harness.mjs';
import { answerBox, assertOnlyItsOwnTexts, pageFacts, paste, tap, useDrill } from './common.mjs';
import { exerciseOf, wrongDigit } from './reference.mjs';

const drill = useDrill();
const facts = pageFacts();
const [own] = facts.languages;

const languageOf = (page) => page.evaluate(() => document.documentElement.lang);

test('Slovak in a browser whose own language is English', async (t) => {
    const english = await launchEngine({ language: 'en-US' });
    t.after(() => english.close());
    const { page, problems } = await openDrill(english.browser, drill.server.url);
    assert.match(await page.evaluate(() => navigator.language), /^en/);
    assert.equal(await languageOf(page), own.code);
    assert.equal(await page.title(), own.title);
    assert.deepEqual(problems, []);
});

// Slovak's whole exercise, typed in three bases, is whole-exercise.test.mjs's.
for (const language of facts.languages.filter((other) => other !== own)) {
    test(`?lang=${language.code}: a whole exercise, with wrong, rejected and right digits`, async (t) => {
        const page = await drill.open(t, { search: `?lang=${language.code}` });
        assert.equal(await languageOf(page), language.code);
        await assertOnlyItsOwnTexts(page, language, 'on opening');
        let state = await windowState(page);
        const exercise = exerciseOf(state, language.code);
        assert.equal(state.announcement, exercise.heard.newExercise);
        for (let order = 0; order < 4; ++order) {
            await page.click(`#Edit${answerBox(order)}`);
            assert.equal((await windowState(page)).announcement, exercise.heard.entering[order]);
            await page.keyboard.type(wrongDigit(exercise, order));
            state = await windowState(page);
            assert.equal(state.announcement, exercise.heard.wrong[order]);
            assert.deepEqual(state.lines.slice(1, 5), [
                ...exercise.instructionLines[order],
                exercise.borrowInLines[order],
                exercise.workedSteps[order],
            ]);
            await page.keyboard.type('x');
            assert.equal((await windowState(page)).announcement, exercise.heard.rejected);
            await paste(page, '12');
            assert.equal((await windowState(page)).lines[4], exercise.rangeHint);
            await assertOnlyItsOwnTexts(page, language, `after the wrong and rejected input of order ${order}`);
            await page.keyboard.type(String(exercise.digits[order]));
            state = await windowState(page);
            if (order < 3) assert.equal(state.announcement, exercise.heard.right[order]);
        }
        assert.equal(state.announcement, exerciseOf(state, language.code).heard.newExercise);
    });
}

test(
    'the choice is kept for the next visit, offline too, and ?lang= of another language changes it',
    { skip: lacks('offline') },
    async (t) => {
        const other = facts.languages.at(-1);
        const chosen = await drill.open(t, { search: `?lang=${other.code}` });
        await chosen.waitForFunction(() => navigator.serviceWorker.controller !== null);
        const again = await drill.open(t);
        assert.equal(await languageOf(again), other.code);
        await again.setOfflineMode(true);
        await again.reload({ waitUntil: 'load' });
        await waitForExercise(again);
        assert.equal(await languageOf(again), other.code);
        await assertOnlyItsOwnTexts(again, other, 'offline');
        await again.setOfflineMode(false);

        // A language the page does not have changes nothing.
        for (const search of ['?lang=xx', '?lang=', '?lang=SK', '?lang=%3Cb%3E'])
            assert.equal(await languageOf(await drill.open(t, { search })), other.code, search);
        const ownAgain = await drill.open(t, { search: `?lang=${own.code}` });
        assert.equal(await languageOf(ownAgain), own.code);
        assert.equal((await windowState(ownAgain)).lines[1], own.firstInstruction[0]);
        assert.equal(await languageOf(await drill.open(t)), own.code);
    },
);

// Leaving a page cuts short what the browser still fetches for it, such as the
// manifest's icons, which it then reports; such a page is checked for errors
// up to the moment it is left.
async function openToLeave(t, options) {
    const opened = await openDrill(drill.engine.browser, drill.server.url, options);
    t.after(() => opened.page.close());
    return opened;
}

test(
    'the language switch and its languages, as screen readers name them',
    { skip: lacks('accessibilityTree') },
    async (t) => {
        const { page, problems } = await openToLeave(t, { search: `?lang=${own.code}` });
        const switchNode = await page.accessibility.snapshot({
            root: await page.$('#LanguageSwitch'),
            interestingOnly: false,
        });
        assert.equal(switchNode.name, own.texts.find(([element]) => element === 'LanguageSwitch')[2]);
        await page.click('#LanguageSwitch');
        for (const language of facts.languages) {
            const node = await page.accessibility.snapshot({
                root: await page.$(`#Languages a[lang="${language.code}"]`),
            });
            assert.equal(node.name, language.name);
        }
        assert.deepEqual(problems, []);
    },
);

test('the language switch: each language named in itself, by keyboard', async (t) => {
    const { page, problems } = await openToLeave(t, { search: `?lang=${own.code}` });
    // Closed, the switch alone is in the tab order after the guidance panel.
    await page.focus('#Memo1');
    await page.keyboard.press('Tab');
    assert.equal((await windowState(page)).focus, 'LanguageSwitch');
    await page.keyboard.press('Enter');
    const links = await page.$$eval('#Languages a', (anchors) =>
        anchors.map((a) => ({
            name: a.textContent,
            lang: a.lang,
            shown: a.checkVisibility(),
        })),
    );
    assert.deepEqual(
        links,
        facts.languages.map((language) => ({ name: language.name, lang: language.code, shown: true })),
    );
    const target = facts.languages[1];
    for (let i = 0; i <= facts.languages.indexOf(target); ++i) await page.keyboard.press('Tab');
    assert.equal((await windowState(page)).focus, `language ${target.code}`);
    assert.deepEqual(problems, []);
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    await waitForExercise(page);
    assert.equal(await languageOf(page), target.code);
});

// A phone upright, the narrowest, and the window's arrangement: the open list
// stays on the screen whole, and every language can be tapped or clicked.
for (const screen of [
    { width: 320, height: 568, touch: true },
    { width: 1280, height: 800 },
]) {
    test(
        `the language switch, open, fits ${screen.width} × ${screen.height} with every language`,
        { skip: screen.touch && lacks('touch') },
        async (t) => {
            const { page } = await openToLeave(t, { ...screen, search: `?lang=${own.code}` });
            if (screen.touch) await tap(page, '#LanguageSwitch');
            else await page.click('#LanguageSwitch');
            const outside = await page.$$eval('#LanguageSwitch, #Languages a', (elements) =>
                elements
                    .filter((element) => {
                        const r = element.getBoundingClientRect();
                        return (
                            r.width === 0 ||
                            r.left < 0 ||
                            r.right > innerWidth ||
                            r.top + scrollY < 0 ||
                            element.scrollWidth > element.clientWidth
                        );
                    })
                    .map((element) => element.textContent),
            );
            assert.deepEqual(outside, []);
            const target = facts.languages.at(-1);
            if (screen.touch) {
                await Promise.all([page.waitForNavigation(), tap(page, `#Languages a[lang="${target.code}"]`)]);
            } else {
                await Promise.all([page.waitForNavigation(), page.click(`#Languages a[lang="${target.code}"]`)]);
            }
            await waitForExercise(page);
            assert.equal(await languageOf(page), target.code);
        },
    );
}

for (const language of facts.languages) {
    test(`every guidance line and every label fits its place in ${language.code}`, async (t) => {
        const page = await drill.open(t, { width: 1280, height: 800, search: `?lang=${language.code}` });
        const panelLines = language.placed
            .filter((placed) => placed.place === 'one line of the guidance panel')
            .map((placed) => placed.text);
        const tooWide = await page.evaluate((lines) => {
            const memo = document.getElementById('Memo1');
            const style = getComputedStyle(memo);
            const context = document.createElement('canvas').getContext('2d');
            context.font = `${style.fontSize} ${style.fontFamily}`;
            const room = memo.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
            return lines.filter((line) => context.measureText(line).width > room);
        }, panelLines);
        assert.deepEqual(tooWide, []);
        const overflowing = await page.$$eval(
            '#RadioGroup1 label, #RadioGroup1 legend, #Label3, #Image1, #LanguageSwitch',
            (elements) => elements.filter((e) => e.scrollWidth > e.clientWidth).map((e) => e.textContent),
        );
        assert.deepEqual(overflowing, []);
        // The window's arrangement, whole, with nothing pushed out of it.
        const seen = await page.evaluate(() => [
            document.documentElement.scrollWidth <= innerWidth,
            document.documentElement.scrollHeight <= innerHeight,
            getComputedStyle(document.getElementById('Form1')).display,
        ]);
        assert.deepEqual(seen, [true, true, 'block']);
    });
}
