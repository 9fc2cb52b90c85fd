// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the drill: it carries out the five view operations on the
// elements of the window's controls, passes their events to the drill compiled
// from C++ and puts what the drill says of each in the live region. Appended
// to the module that loads the drill. The page is written in its language with
// everything it shows before the first exercise.

// The page's language: the one asked for with ?lang=, kept for the next
// visits; else the one kept; else the language of the page opened. Each
// language is a page of its own, found by its link in the language switch.
const kKeptLanguage = 'velorim-language';
const languageLinks = [...document.querySelectorAll('#Languages a[hreflang]')];
const linkOf = (language) => languageLinks.find((link) => link.hreflang === language);
function languageToShow() {
    const asked = new URLSearchParams(location.search).get('lang');
    try {
        if (linkOf(asked))
            localStorage.setItem(kKeptLanguage, asked);
        const kept = localStorage.getItem(kKeptLanguage);
        return linkOf(kept) ? kept : document.documentElement.lang;
    } catch {
        // Storage may be refused; the page is then shown as asked, for this visit.
        return linkOf(asked) ? asked : document.documentElement.lang;
    }
}

// The address of `language`'s page with the other parameters of this one, such as a teacher's ?base=.
function addressIn(language) {
    const address = new URL(linkOf(language).getAttribute('href'), location.href);
    const parameters = new URLSearchParams(location.search);
    parameters.delete('lang');
    for (const [name, value] of address.searchParams)
        parameters.set(name, value);
    address.search = parameters;
    return address.href;
}

const shownLanguage = languageToShow();
if (shownLanguage !== document.documentElement.lang) {
    location.replace(addressIn(shownLanguage));
} else {
    for (const link of languageLinks)
        link.href = addressIn(link.hreflang);
    await runDrill();
}

async function runDrill() {
    const box = (number) => document.getElementById(`Edit${number}`);
    const answerBoxes = [...document.querySelectorAll('.box.answer')];
    const orderOf = (element) => Number(element.dataset.order);
    const items = [...document.querySelectorAll('#RadioGroup1 input[type="radio"]')];
    const memo = document.getElementById('Memo1');
    // The panel's written lines, unseen, give it its height in one column.
    const panelHeight = document.getElementById('PanelHeight');
    const announcements = document.getElementById('Announcements');
    const digitPad = document.getElementById('DigitPad');
    const catalog = document.getElementById('Catalog');

    const enabledAnswerBox = () => answerBoxes.find((element) => !element.disabled);
    const selectedItem = () => items.find((item) => item.checked);

    // A text box holds one line: the browser drops the line breaks of a pasted
    // or dropped text, so the drill reads such a text as the learner gave it,
    // while it judges that one change (answerBoxChanged).
    const givenTexts = new Map();

    const page = {
        // A change made here is not reported back to the drill: its handler
        // writes the feedback line again after every change of its own.
        setText(number, text) {
            givenTexts.delete(box(number));
            if (box(number).value !== text)
                box(number).value = text;
        },
        text(number) {
            return givenTexts.get(box(number)) ?? box(number).value;
        },
        setEnabled(number, enabled) {
            // A disabled box leaves the focus with the page itself, as in the window.
            if (!enabled && document.activeElement === box(number))
                box(number).blur();
            box(number).disabled = !enabled;
        },
        setLine(line, text) {
            const lines = memo.value.split('\n');
            if (lines[line] === text)
                return;
            lines[line] = text;
            memo.value = lines.join('\n');
            panelHeight.textContent = `${memo.value.trimEnd()}\n`;
            returnToLineZero();
        },
        itemIndex() {
            return items.findIndex((item) => item.checked);
        },
        language() {
            return document.documentElement.lang;
        },
        // The drill's sentences in the page's language, as msgfmt compiled them.
        catalog() {
            return catalog === null ? new Uint8Array() : Uint8Array.from(atob(catalog.textContent), (c) => c.charCodeAt(0));
        },
    };

    // The caret goes back to line 0, so the panel never scrolls to it: once,
    // as the next frame starts, after every line of an event is written. Both
    // need the page laid out, which the frame does then anyway; done at each
    // line, they would lay it out in the middle of the event, and again in
    // the frame for what the event changed after.
    let returning = false;
    function returnToLineZero() {
        if (returning)
            return;
        returning = true;
        requestAnimationFrame(() => {
            returning = false;
            memo.setSelectionRange(0, 0);
            memo.scrollTop = 0;
        });
    }

    // The panel shows its first lines at all times, whatever the learner selects in it.
    memo.addEventListener('scroll', () => {
        memo.scrollTop = 0;
        memo.scrollLeft = 0;
    });

    // A teacher's link may ask for a base, as ?base=2 to ?base=10; else the
    // page starts with the window's base.
    const askedItem = items.find((item) => item.value === new URLSearchParams(location.search).get('base'));
    if (askedItem)
        askedItem.checked = true;

    const core = await VelorimCore({ page });
    // Each of the drill's events gives back its outcome, { kind, sentence }, or null.
    const told = (result) => {
        try {
            return JSON.parse(core.UTF8ToString(result));
        } finally {
            core._free(result);
        }
    };
    const drill = {
        start: () => told(core._Start()),
        baseChange: () => told(core._BaseChange()),
        answerBoxChange: (order) => told(core._AnswerBoxChange(order)),
        answerBoxEntered: (order) => told(core._AnswerBoxEntered(order)),
    };

    // Screen readers hear the outcome of each handled event, once.
    function announce(outcome) {
        if (outcome === null)
            return;
        const text = outcome.sentence;
        // A text equal to the last one is changed invisibly, so that it is heard again.
        announcements.textContent = announcements.textContent === text ? `${text}\u00a0` : text;
    }

    // The drill judges the box's text, or the text the learner gave it where the box could not hold it.
    function answerBoxChanged(element, given = undefined) {
        if (given !== undefined)
            givenTexts.set(element, given);
        try {
            announce(drill.answerBoxChange(orderOf(element)));
        } finally {
            givenTexts.delete(element);
        }
    }

    for (const element of answerBoxes) {
        element.addEventListener('input', (event) => {
            // A composed text is judged once, when the composition ends.
            if (!event.isComposing && element.value !== '')
                answerBoxChanged(element);
        });
        element.addEventListener('compositionend', () => {
            if (element.value !== '')
                answerBoxChanged(element);
        });
        element.addEventListener('beforeinput', (event) => {
            const inserted = event.dataTransfer?.getData('text/plain') ?? event.data ?? '';
            if (!/[\r\n]/.test(inserted))
                return;
            event.preventDefault();
            const { value, selectionStart, selectionEnd } = element;
            answerBoxChanged(element, value.slice(0, selectionStart) + inserted + value.slice(selectionEnd));
        });
        // Entering the box that takes input, by Tab, Return or a click, is heard
        // as the drill words it, after the box's own name.
        element.addEventListener('focus', () => announce(drill.answerBoxEntered(orderOf(element))));
    }

    // Only a dropped text may reach a box; a dropped file would replace the page.
    const dropsText = (event) =>
        answerBoxes.includes(event.target) && !event.target.disabled && event.dataTransfer.types.includes('text/plain');
    document.addEventListener('dragover', (event) => {
        if (!dropsText(event))
            event.preventDefault();
    });
    document.addEventListener('drop', (event) => {
        if (dropsText(event))
            return;
        event.preventDefault();
        // Anything else dropped on the answer box is a text that is no digit.
        if (answerBoxes.includes(event.target) && !event.target.disabled)
            answerBoxChanged(event.target, '\ufffc');
    });

    // A digit key types its digit at the caret of the answer box that takes input,
    // as a key of the keyboard would. It keeps the focus where it is: the focus
    // rules, and what screen readers say, stay those of the keyboard.
    digitPad.addEventListener('pointerdown', (event) => event.preventDefault());
    digitPad.addEventListener('click', (event) => {
        const key = event.target.closest('button');
        const element = enabledAnswerBox();
        if (key === null || element === undefined)
            return;
        element.setRangeText(key.textContent, element.selectionStart, element.selectionEnd, 'end');
        answerBoxChanged(element);
    });

    for (const item of items) {
        // Raised only when the selection changes, by click or by arrow key.
        item.addEventListener('change', () => announce(drill.baseChange()));
    }

    // Tab order of the window: the selected base item, the boxes that take the
    // focus, the guidance panel, then the page's language switch, and round
    // again; with no control focused, either direction starts at the selected
    // base item. Return or Enter with no control focused moves into the answer
    // box that takes input.
    const languageSwitch = document.getElementById('LanguageSwitch');
    document.addEventListener('keydown', (event) => {
        const focused = document.activeElement;
        const nothingFocused = focused === null || focused === document.body;
        const lastStop = languageSwitch.parentElement.open ? languageLinks.at(-1) : languageSwitch;
        if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
            let target = null;
            if (nothingFocused || (!event.shiftKey && focused === lastStop))
                target = selectedItem();
            else if (event.shiftKey && focused === selectedItem())
                target = lastStop;
            if (target !== null) {
                event.preventDefault();
                target.focus();
            }
        } else if (event.key === 'Enter' && nothingFocused) {
            event.preventDefault();
            enabledAnswerBox().focus();
        }
    });

    // A page activated with no control focused gives the focus to the selected base item.
    window.addEventListener('focus', () => {
        if (document.activeElement === null || document.activeElement === document.body)
            selectedItem().focus({ preventScroll: true });
    });

    // The first exercise's sentence is held in the live region unheard, hidden
    // from screen readers: a reader reads the opening page itself, and a live
    // region speaking into that reading would stop it. The next event's sentence
    // takes its place and is heard.
    const opening = document.createElement('span');
    opening.hidden = true;
    opening.textContent = drill.start().sentence;
    announcements.append(opening);
    // A change made while the page was loading is handled now.
    const unitsBox = answerBoxes.find((element) => orderOf(element) === 0);
    if (unitsBox.value !== '')
        answerBoxChanged(unitsBox);
    // The window opens with the focus on the selected base item; on a narrow
    // screen, where it comes after the exercise, the page stays at the exercise.
    if (document.activeElement === document.body)
        selectedItem().focus({ preventScroll: true });

    // The service worker is registered once the first exercise is on the
    // screen: its start and the files it fetches would otherwise take their
    // share of the processor from the page's first frame. A hidden page draws
    // no frame, so it registers at once.
    const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
    if (!('serviceWorker' in navigator))
        return;
    if (document.visibilityState === 'visible')
        requestAnimationFrame(() => setTimeout(register));
    else
        register();
}
