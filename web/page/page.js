// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the drill: it carries out the five view operations on the
// elements of the window's controls, passes their events to the handlers
// compiled from C++ and puts what each handler says in the live region.
// Appended to the module that loads those handlers; the numbers and texts it
// works with (kFirstBox, kFirstAnswerBox, kLastBox, kGuidanceLines,
// kPageTexts) come before it.

const boxes = [];
for (let box = kFirstBox; box <= kLastBox; ++box)
    boxes[box] = document.getElementById(`Edit${box}`);
const items = [...document.querySelectorAll('#RadioGroup1 input[type="radio"]')];
const memo = document.getElementById('Memo1');
// The panel's written lines, unseen, give it its height in one column.
const panelHeight = document.getElementById('PanelHeight');
const announcements = document.getElementById('Announcements');

const languageLinks = [...document.querySelectorAll('#Languages a')];
const digitPad = document.getElementById('DigitPad');

// The page's language: the one asked for with ?lang=, kept for the next
// visits; else the one kept; else Slovak, whatever the browser's language.
const kLanguages = Object.keys(kPageTexts);
const kKeptLanguage = 'velorim-language';
function chosenLanguage() {
    const asked = new URLSearchParams(location.search).get('lang');
    try {
        if (kLanguages.includes(asked))
            localStorage.setItem(kKeptLanguage, asked);
        const kept = localStorage.getItem(kKeptLanguage);
        return kLanguages.includes(kept) ? kept : kLanguages[0];
    } catch {
        // Storage may be refused; the page is then shown as asked, for this visit.
        return kLanguages.includes(asked) ? asked : kLanguages[0];
    }
}

// The page is written in Slovak; every text it shows is put in `language`.
function showLanguage(language) {
    const texts = kPageTexts[language];
    document.documentElement.lang = language;
    document.title = texts.title;
    document.querySelector('meta[name="description"]').content = texts.description;
    document.getElementById('Image1').textContent = texts.banner;
    document.querySelector('#RadioGroup1 legend').textContent = texts.selector;
    items.forEach((item, index) => { item.nextSibling.textContent = texts.items[index]; });
    for (const [id, name] of Object.entries(texts.names))
        document.getElementById(id).setAttribute('aria-label', name);
    document.getElementById('Label3').textContent = texts.credits;
    document.getElementById('Languages').setAttribute('aria-label', texts.languages);
    digitPad.setAttribute('aria-label', texts.digitPad);
    // Another language starts the page afresh in it, with the other parameters kept.
    for (const link of languageLinks) {
        const url = new URL(location.href);
        url.searchParams.set('lang', link.lang);
        link.href = url.search;
        if (link.lang === language)
            link.setAttribute('aria-current', 'true');
        else
            link.removeAttribute('aria-current');
    }
}

const isAnswerBox = (element) => boxes.indexOf(element) >= kFirstAnswerBox;
const enabledAnswerBox = () => boxes.slice(kFirstAnswerBox).find((box) => !box.disabled);
const selectedItem = () => items.find((item) => item.checked);

// A text box holds one line: the browser drops the line breaks of a pasted or
// dropped text, so such a text is handed to the drill as the learner gave it.
let textWithLineBreaks = null;

const page = {
    // A change made here is not reported back to the drill: its handler
    // writes the feedback line again after every change of its own.
    setText(box, text) {
        textWithLineBreaks = null;
        if (boxes[box].value !== text)
            boxes[box].value = text;
    },
    text(box) {
        return textWithLineBreaks ?? boxes[box].value;
    },
    setEnabled(box, enabled) {
        // A disabled box leaves the focus with the page itself, as in the window.
        if (!enabled && document.activeElement === boxes[box])
            boxes[box].blur();
        boxes[box].disabled = !enabled;
    },
    setLine(line, text) {
        const lines = memo.value.split('\n');
        if (lines[line] === text)
            return;
        lines[line] = text;
        memo.value = lines.join('\n');
        panelHeight.textContent = `${memo.value.trimEnd()}\n`;
        // The caret goes back to line 0, so the panel never scrolls to it.
        memo.setSelectionRange(0, 0);
        memo.scrollTop = 0;
    },
    itemIndex() {
        return items.findIndex((item) => item.checked);
    },
};

memo.value = '\n'.repeat(kGuidanceLines - 1);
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
const language = chosenLanguage();
showLanguage(language);
core._SetLanguage(kLanguages.indexOf(language));

// Screen readers hear the outcome of each handled event, once.
function announce(text) {
    // A text equal to the last one is changed invisibly, so that it is heard again.
    announcements.textContent = announcements.textContent === text ? `${text}\u00a0` : text;
}

function runHandler(handler) {
    const sentence = core.UTF8ToString(handler());
    if (sentence !== '')
        announce(sentence);
}

function runChangeHandler(box) {
    try {
        runHandler(core[`_Edit${box}Change`]);
    } finally {
        textWithLineBreaks = null;
    }
}

for (let box = kFirstAnswerBox; box <= kLastBox; ++box) {
    const element = boxes[box];
    element.addEventListener('input', (event) => {
        // A composed text is judged once, when the composition ends.
        if (!event.isComposing && element.value !== '')
            runChangeHandler(box);
    });
    element.addEventListener('compositionend', () => {
        if (element.value !== '')
            runChangeHandler(box);
    });
    element.addEventListener('beforeinput', (event) => {
        const inserted = event.dataTransfer?.getData('text/plain') ?? event.data ?? '';
        if (!/[\r\n]/.test(inserted))
            return;
        event.preventDefault();
        const { value, selectionStart, selectionEnd } = element;
        textWithLineBreaks = value.slice(0, selectionStart) + inserted + value.slice(selectionEnd);
        runChangeHandler(box);
    });
}

// Only a dropped text may reach a box; a dropped file would replace the page.
const dropsText = (event) =>
    isAnswerBox(event.target) && !event.target.disabled && event.dataTransfer.types.includes('text/plain');
document.addEventListener('dragover', (event) => {
    if (!dropsText(event))
        event.preventDefault();
});
document.addEventListener('drop', (event) => {
    if (dropsText(event))
        return;
    event.preventDefault();
    // Anything else dropped on the answer box is a text that is no digit.
    if (isAnswerBox(event.target) && !event.target.disabled) {
        textWithLineBreaks = '\ufffc';
        runChangeHandler(boxes.indexOf(event.target));
    }
});

// A digit key types its digit at the caret of the answer box that takes input,
// as a key of the keyboard would. It keeps the focus where it is: the focus
// rules, and what screen readers say, stay those of the keyboard.
digitPad.addEventListener('pointerdown', (event) => event.preventDefault());
digitPad.addEventListener('click', (event) => {
    const key = event.target.closest('button');
    const box = enabledAnswerBox();
    if (key === null || box === undefined)
        return;
    box.setRangeText(key.textContent, box.selectionStart, box.selectionEnd, 'end');
    runChangeHandler(boxes.indexOf(box));
});

for (const item of items) {
    // Raised only when the selection changes, by click or by arrow key.
    item.addEventListener('change', () => runHandler(core._RadioGroup1Click));
}

// Tab order of the window: the selected base item, the boxes that take the
// focus, the guidance panel, then the page's language links, and round again;
// with no control focused, either direction starts at the selected base item.
// Return or Enter with no control focused moves into the answer box that
// takes input.
document.addEventListener('keydown', (event) => {
    const focused = document.activeElement;
    const nothingFocused = focused === null || focused === document.body;
    const lastStop = languageLinks.at(-1);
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
opening.textContent = core.UTF8ToString(core._FormCreate());
announcements.append(opening);
// A change made while the page was loading is handled now.
if (boxes[kLastBox].value !== '')
    runChangeHandler(kLastBox);
// The window opens with the focus on the selected base item; on a narrow
// screen, where it comes after the exercise, the page stays at the exercise.
if (document.activeElement === document.body)
    selectedItem().focus({ preventScroll: true });

if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('sw.js').catch(() => {});
