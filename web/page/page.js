// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the drill: it carries out the five view operations on the
// elements of the window's controls, passes their events to the drill compiled
// from C++ and puts what the drill says of each in the live region. The page is
// written in its language with everything it shows before the first exercise;
// the script writes the first exercise before it does anything else.

// A classic script, deferred, rather than a module: the browser compiles it
// while it arrives and has no module to link, so it starts sooner. Its names
// stay in this block, and it keeps a module's strict rules.
'use strict';
{
    // The drill, compiled from C++ to WebAssembly, written in here as base64 when
    // the site is built. It is compiled and instantiated at once, so that the first
    // exercise is written in this script's own task, before the page is first drawn.
    const kModule = '@MODULE@';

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

    // A page left at once for another language's starts no drill of its own.
    const shownLanguage = languageToShow();
    if (shownLanguage !== document.documentElement.lang) {
        location.replace(addressIn(shownLanguage));
    } else {
        startDrill();
        for (const link of languageLinks)
            link.href = addressIn(link.hreflang);
        registerServiceWorker();
    }

    // The service worker is registered once the first exercise is on the screen:
    // its start and the files it fetches would otherwise take their share of the
    // processor from the page's first frame. A hidden page draws no frame, so it
    // registers at once.
    function registerServiceWorker() {
        const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
        if (!('serviceWorker' in navigator))
            return;
        if (document.visibilityState === 'visible')
            requestAnimationFrame(() => setTimeout(register));
        else
            register();
    }

    // Bytes from base64, by the browser's own decoder where it has one.
    function fromBase64(text) {
        return Uint8Array.fromBase64?.(text) ?? Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    }

    function startDrill() {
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
        const linkNote = document.getElementById('LinkNote');
        const copyLink = document.getElementById('CopyLink');
        const linkShown = document.getElementById('LinkShown');
        const [linkWord, linkField] = linkShown.children;
        const picture = document.getElementById('ColumnPicture');
        const showPicture = document.getElementById('ShowPicture');
        const [pictureDrawing, pictureNumbers, pictureWords] = picture.children;
        const asked = new URLSearchParams(location.search);
        const linkValue = (which) => asked.get(['base', 'minuend', 'subtrahend'][which]);

        const enabledAnswerBox = () => answerBoxes.find((element) => !element.disabled);
        const selectedItem = () => items.find((item) => item.checked);

        // A text box holds one line: the browser drops the line breaks of a pasted
        // or dropped text, so the drill reads such a text as the learner gave it,
        // while it judges that one change (answerBoxChanged).
        const givenTexts = new Map();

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

        const encoder = new TextEncoder();
        const decoder = new TextDecoder();
        // The module's memory, once it is made.
        let memory = null;
        const bytesAt = (pointer, size) => new Uint8Array(memory.buffer, pointer, size);
        const textAt = (pointer, size) => decoder.decode(bytesAt(pointer, size));
        const textOf = (number) => givenTexts.get(box(number)) ?? box(number).value;
        const catalogBytes = catalog === null ? new Uint8Array() : fromBase64(catalog.textContent);

        // What the drill calls on the page (web/PageImports.h): texts cross as
        // UTF-8 in the module's memory, with their sizes in bytes.
        const page = {
            // A change made here is not reported back to the drill: its handler
            // writes the feedback line again after every change of its own.
            setText(number, pointer, size) {
                const text = textAt(pointer, size);
                givenTexts.delete(box(number));
                if (box(number).value !== text)
                    box(number).value = text;
            },
            textSize: (number) => encoder.encode(textOf(number)).length,
            copyText: (number, pointer, capacity) => encoder.encodeInto(textOf(number), bytesAt(pointer, capacity)),
            setEnabled(number, enabled) {
                // A disabled box leaves the focus with the page itself, as in the window.
                if (!enabled && document.activeElement === box(number))
                    box(number).blur();
                box(number).disabled = !enabled;
            },
            setLine(line, pointer, size) {
                const text = textAt(pointer, size);
                const lines = memo.value.split('\n');
                if (lines[line] === text)
                    return;
                lines[line] = text;
                memo.value = lines.join('\n');
                panelHeight.textContent = `${memo.value.trimEnd()}\n`;
                returnToLineZero();
            },
            itemIndex: () => items.findIndex((item) => item.checked),
            now: () => performance.timeOrigin + performance.now(),
            languageSize: () => encoder.encode(document.documentElement.lang).length,
            copyLanguage: (pointer, capacity) => encoder.encodeInto(document.documentElement.lang, bytesAt(pointer, capacity)),
            // The drill's sentences in the page's language, as msgfmt compiled them.
            catalogSize: () => catalogBytes.length,
            copyCatalog: (pointer, capacity) => bytesAt(pointer, capacity).set(catalogBytes),
            // A teacher's link, ?base=B&minuend=M&subtrahend=S, which the drill reads and judges.
            linkValueSize: (which) => {
                const value = linkValue(which);
                return value === null ? -1 : encoder.encode(value).length;
            },
            copyLinkValue: (which, pointer, capacity) => encoder.encodeInto(linkValue(which), bytesAt(pointer, capacity)),
            showLinkNote(pointer, size) {
                linkNote.textContent = textAt(pointer, size);
                linkNote.hidden = false;
            },
        };

        // Of a runtime the module asks for no more than its C library's exit, which the drill never calls.
        const runtime = { proc_exit: (code) => { throw new Error(`the drill ended (${code})`); } };
        const { exports } = new WebAssembly.Instance(new WebAssembly.Module(fromBase64(kModule)),
                                                     { page, wasi_snapshot_preview1: runtime });
        memory = exports.memory;
        exports._initialize();
        // Each of the drill's events gives back its sentence, ended by a zero byte, or 0 when it says nothing.
        const told = (pointer) => {
            if (pointer === 0)
                return null;
            const bytes = new Uint8Array(memory.buffer, pointer);
            return decoder.decode(bytes.subarray(0, bytes.indexOf(0)));
        };

        // A teacher's link may ask for a base, as ?base=2 to ?base=10, and with
        // both numbers for the first exercise in it; else the page starts with the
        // window's base.
        const askedItem = items.find((item) => item.value === asked.get('base'));
        if (askedItem)
            askedItem.checked = true;

        // The first exercise's sentence is held in the live region unheard, hidden
        // from screen readers: a reader reads the opening page itself, and a live
        // region speaking into that reading would stop it. The next event's sentence
        // takes its place and is heard.
        const opening = document.createElement('span');
        opening.hidden = true;
        opening.textContent = told(exports.Start());
        announcements.append(opening);
        // A change made while the page was loading is handled now.
        const unitsBox = answerBoxes.find((element) => orderOf(element) === 0);
        if (unitsBox.value !== '')
            answerBoxChanged(unitsBox);
        // The window opens with the focus on the selected base item; on a narrow
        // screen, where it comes after the exercise, the page stays at the exercise.
        if (document.activeElement === document.body)
            selectedItem().focus({ preventScroll: true });

        // The panel shows its first lines at all times, whatever the learner selects in it.
        memo.addEventListener('scroll', () => {
            memo.scrollTop = 0;
            memo.scrollLeft = 0;
        });

        // Screen readers hear the outcome of each handled event, once.
        function announce(text) {
            if (text === null)
                return;
            // A text equal to the last one is changed invisibly, so that it is heard again.
            announcements.textContent = announcements.textContent === text ? `${text}\u00a0` : text;
        }

        // The column as dots, as the drill draws it after each event: each
        // column drawn headed by what one of its dots is worth, its dots in
        // groups, each group labelled with its part, each dot's part in its
        // data-dot and its column in data-order. Every part has a shape of its
        // own: the top digit's and the remaining dots filled, those from the
        // left square in a dashed frame, those taken away crossed out, the one
        // lent to the right an arrowhead pointing there.
        const kDrawn = 'http://www.w3.org/2000/svg';
        const kStep = 16;
        const kRadius = 5.5;
        // Dots in rows of five, as a pupil counts them.
        const kRow = 5;
        const circle = (x, y) => `M${x - kRadius} ${y}a${kRadius} ${kRadius} 0 1 0 ${2 * kRadius} 0` +
            `a${kRadius} ${kRadius} 0 1 0 ${-2 * kRadius} 0z`;
        const outlines = {
            top: circle,
            'from-left': (x, y) => `M${x - 4.5} ${y - 4.5}h9v9h-9z`,
            'lent-right': (x, y) => `M${x - 4} ${y - kRadius}L${x + kRadius} ${y}L${x - 4} ${y + kRadius}z`,
            taken: (x, y) => `${circle(x, y)}M${x - 3.5} ${y - 3.5}l7 7m0 -7l-7 7`,
            left: circle,
        };
        const labelOf = { top: 'top', 'from-left': 'fromLeft', 'lent-right': 'lentRight', taken: 'taken', left: 'left' };
        const element = (tag, className, text = '') => {
            const made = document.createElement(tag);
            made.className = className;
            made.textContent = text;
            return made;
        };
        // `count` dots of `part` of the column of `order`, with the part's label under them; none for no dots.
        function drawPart(part, count, order) {
            if (count === 0)
                return [];
            const drawn = element('div', `part ${part}`);
            const dots = document.createElementNS(kDrawn, 'svg');
            const columns = Math.min(count, kRow), rows = Math.ceil(count / kRow);
            dots.setAttribute('viewBox', `0 0 ${columns * kStep} ${rows * kStep}`);
            dots.style.setProperty('--dots', columns);
            for (let dot = 0; dot < count; ++dot) {
                const shape = document.createElementNS(kDrawn, 'path');
                shape.setAttribute('d', outlines[part]((dot % kRow + 0.5) * kStep, (Math.floor(dot / kRow) + 0.5) * kStep));
                shape.dataset.dot = part;
                shape.dataset.order = order;
                dots.append(shape);
            }
            drawn.append(dots, element('span', 'label', picture.dataset[labelOf[part]]));
            return [drawn];
        }
        // A column headed by its place value, the base's power and its value in base ten: 5² = 25.
        function drawColumn(base, order, place, above, below) {
            const column = element('div', 'column');
            column.dataset.place = place;
            column.dataset.order = order;
            const heading = element('div', 'place', String(base));
            heading.append(element('sup', '', String(order)), ` = ${place}`);
            const rows = [above, below].filter((parts) => parts.length > 0).map((parts) => {
                const row = element('div', 'row');
                row.append(...parts);
                return row;
            });
            column.append(heading, ...rows);
            return column;
        }
        let drawnWords = null;
        function drawPicture() {
            const [shown, base, order, place, lenderPlace, top, fromLeft, lentRight, taken, left, words, numbers] =
                new Int32Array(memory.buffer, exports.Picture(), 12);
            if (picture.hidden !== (shown === 0)) {
                picture.hidden = shown === 0;
                showPicture.setAttribute('aria-expanded', shown === 1);
            }
            const text = shown === 0 ? null : told(words);
            if (text === null || text === drawnWords)
                return;
            drawnWords = text;
            const columns = [];
            // A column that borrows has the column on its left beside it, with the one dot it lends here.
            if (lenderPlace > 0)
                columns.push(drawColumn(base, order + 1, lenderPlace, drawPart('lent-right', 1, order + 1), []));
            // Above, the base-many dots from the left, framed as the one dot they were, and the top digit's;
            // below, the same dots: those that remain, those taken away, the one lent to the right.
            columns.push(drawColumn(base, order, place, [...drawPart('from-left', fromLeft, order), ...drawPart('top', top, order)],
                                    [...drawPart('left', left, order), ...drawPart('taken', taken, order),
                                     ...drawPart('lent-right', lentRight, order)]));
            pictureDrawing.replaceChildren(...columns);
            pictureNumbers.replaceChildren(...told(numbers).split('\n').map((line) => element('span', '', line)));
            pictureWords.textContent = text;
        }

        // The picture is seen with the answer box that takes input: the page
        // scrolls only as far as it must to show the drawing, and never so far
        // that the answer box leaves the screen, which is the visual viewport
        // where the browser has one (a phone's keyboard or a pinch narrows it).
        function bringPictureIntoView() {
            const kMargin = 8;
            const view = window.visualViewport ?? { offsetTop: 0, height: innerHeight };
            const drawing = pictureDrawing.getBoundingClientRect();
            const answer = enabledAnswerBox().getBoundingClientRect();
            const least = drawing.bottom - (view.offsetTop + view.height - kMargin);
            const most = answer.top - (view.offsetTop + kMargin);
            const by = most < Math.max(least, 0) ? most : Math.max(least, 0);
            if (by !== 0)
                window.scrollBy({ top: by, behavior: 'instant' });
        }

        // The shown link is the exercise's at the click: the learner's next step
        // may bring another exercise, so it goes away with it.
        function hideLink() {
            if (!linkShown.hidden)
                linkShown.hidden = true;
        }

        // The drill judges the box's text, or the text the learner gave it where the box could not hold it.
        function answerBoxChanged(element, given = undefined) {
            hideLink();
            if (given !== undefined)
                givenTexts.set(element, given);
            try {
                announce(told(exports.AnswerBoxChange(orderOf(element))));
                drawPicture();
                if (!picture.hidden)
                    bringPictureIntoView();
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
            element.addEventListener('focus', () => announce(told(exports.AnswerBoxEntered(orderOf(element)))));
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
            item.addEventListener('change', () => {
                hideLink();
                announce(told(exports.BaseChange()));
                drawPicture();
            });
        }

        // The arrow keys go round the base items, from the last to the first and
        // back, which WebKit's radio buttons do not do of themselves.
        const arrowSteps = { ArrowUp: -1, ArrowLeft: -1, ArrowDown: 1, ArrowRight: 1 };
        document.getElementById('RadioGroup1').addEventListener('keydown', (event) => {
            const beyond = items.indexOf(event.target) + (arrowSteps[event.key] ?? 0);
            if (!(event.key in arrowSteps) || event.altKey || event.ctrlKey || event.metaKey ||
                (beyond >= 0 && beyond < items.length))
                return;
            event.preventDefault();
            const target = items.at(beyond % items.length);
            target.checked = true;
            target.focus();
            target.dispatchEvent(new Event('change'));
        });

        // Shown by the learner, the picture is heard too; a wrong digit's picture is only seen, so that its sentence stays short.
        showPicture.addEventListener('click', () => {
            exports.TogglePicture();
            drawPicture();
            if (!picture.hidden) {
                bringPictureIntoView();
                announce(pictureWords.textContent);
            }
        });

        // A teacher's link to the exercise on the screen, in the page's language:
        // copied where the browser lets the page, and shown either way, selected,
        // with a word of whether it was copied, which is also heard.
        copyLink.addEventListener('click', async () => {
            const address = new URL(location.pathname, location.href);
            address.search = `${told(exports.ExerciseLink())}&lang=${document.documentElement.lang}`;
            let copied = false;
            try {
                await navigator.clipboard.writeText(address.href);
                copied = true;
            } catch {
                // Refused, or no clipboard here: the learner copies the shown link.
            }
            linkWord.textContent = copied ? copyLink.dataset.copied : copyLink.dataset.notCopied;
            linkField.value = address.href;
            linkShown.hidden = false;
            if (copied) {
                announce(copyLink.dataset.copied);
            } else {
                linkField.focus();
                linkField.select();
            }
        });

        // Tab order of the window: the selected base item, the boxes that take the
        // focus, the guidance panel, then the page's language switch and the
        // teacher's link, and round again; with no control focused, either
        // direction starts at the selected base item. Return or Enter alone,
        // without Ctrl, Alt, Shift or Meta, with no control focused moves into the
        // answer box that takes input.
        document.addEventListener('keydown', (event) => {
            const focused = document.activeElement;
            const nothingFocused = focused === null || focused === document.body;
            const lastStop = linkShown.hidden ? copyLink : linkField;
            // WebKitGTK names the key of Shift+Tab "Unidentified"; its code is still Tab.
            const tab = event.key === 'Tab' || (event.key === 'Unidentified' && event.code === 'Tab');
            if (tab && !event.altKey && !event.ctrlKey && !event.metaKey) {
                let target = null;
                if (nothingFocused || (!event.shiftKey && focused === lastStop))
                    target = selectedItem();
                else if (event.shiftKey && focused === selectedItem())
                    target = lastStop;
                if (target !== null) {
                    event.preventDefault();
                    target.focus();
                }
            } else if (event.key === 'Enter' && nothingFocused && !event.shiftKey && !event.altKey && !event.ctrlKey &&
                       !event.metaKey) {
                event.preventDefault();
                enabledAnswerBox().focus();
            }
        });

        // A page activated with no control focused gives the focus to the selected base item.
        window.addEventListener('focus', () => {
            if (document.activeElement === null || document.activeElement === document.body)
                selectedItem().focus({ preventScroll: true });
        });
    }
}
