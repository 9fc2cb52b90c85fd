// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet of a teacher's set, asked for by the set's link with
// &sheet=1: shown in place of the drill, from what the drill works out of the
// set (web/SheetJson.h), to print from the browser. A link whose set has no
// exercise opens the drill instead, with the note on the set; so does one
// whose teacher's module cannot be fetched, with a note that says so.

// An exercise in the drill's columns: its number, a row of room for the
// borrows' marks, the two numbers box by box, the minus sign and the rule,
// and an empty box for each digit of the result; heard as one sentence.
function drawnExercise({ number, heard, minuend, subtrahend }, minus) {
    const drawn = newElement('div', 'exercise');
    drawn.setAttribute('role', 'img');
    drawn.setAttribute('aria-label', heard);
    drawn.append(newElement('span', 'number', number), newElement('span', 'minus', minus), newElement('span', 'rule'));
    for (const [row, digits] of [
        ['minuend', minuend],
        ['subtrahend', subtrahend],
    ]) {
        // Thousands first, as the boxes stand.
        digits.forEach((digit, at) =>
            drawn.append(newElement('span', `${row} order-${digits.length - 1 - at}`, digit)),
        );
    }
    for (let order = minuend.length - 1; order >= 0; --order)
        drawn.append(newElement('span', `digit-box order-${order}`));
    return drawn;
}

// An exercise among the answers: its number and result, then each column's worked step, from the units.
function answerEntry({ number, result, steps }) {
    const entry = newElement('div', 'entry');
    entry.append(
        newElement('p', 'result', `${number} ${result}`),
        ...steps.map((step) => newElement('p', 'step', step)),
    );
    return entry;
}

// Whether the address asks for the worksheet of a set.
const sheetAsked = () => asked.get('sheet') === '1' && asked.has('set');

// Shows the worksheet that the address asks for; false where it has none to show.
async function showAskedSheet() {
    // Only a module that cannot be fetched is told as missing; a fault inside it stays a fault.
    let module;
    try {
        module = await teacher();
    } catch {
        showLinkNote(teacherModuleMissing());
        return false;
    }
    const written = teacherMemory.told(module.Sheet());
    if (written === null) return false;
    const { title, link, exercises } = JSON.parse(written);
    const sheet = document.getElementById('Sheet');
    const heading = sheet.querySelector('h1');
    heading.textContent = title;
    document.title = title;
    const minus = document.getElementById('Label1').textContent;
    sheet.querySelector('.exercises').replaceChildren(...exercises.map((exercise) => drawnExercise(exercise, minus)));
    // The link that opens the same set on the page, printed as its address.
    const shownLink = sheet.querySelector('.link a');
    shownLink.href = pageAddress(link).href;
    shownLink.textContent = shownLink.href;
    sheet.querySelector('.entries').replaceChildren(...exercises.map(answerEntry));
    // The page is the worksheet alone, on the screen and printed, in its own
    // style, which only a worksheet asks for; shown once that is there.
    document.documentElement.classList.add('sheet');
    const style = document.createElement('link');
    style.rel = 'stylesheet';
    style.href = 'sheet.css';
    const show = () => (sheet.hidden = false);
    style.addEventListener('load', show);
    style.addEventListener('error', show);
    document.head.append(style);
    document.getElementById('Print').addEventListener('click', () => print());
    return true;
}
