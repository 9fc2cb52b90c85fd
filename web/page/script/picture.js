// SPDX-License-Identifier: GPL-3.0-or-later

// The column as dots, as the drill draws it after each event: each
// column drawn headed by what one of its dots is worth, its dots in
// groups, each group labelled with its part, each dot's part in its
// data-dot and its column in data-order. Every part has a shape of its
// own: the top digit's and the remaining dots filled, those from the
// left square in a dashed frame, those taken away crossed out, the one
// lent to the right an arrowhead pointing there.
const picture = document.getElementById('ColumnPicture');
const showPicture = document.getElementById('ShowPicture');
const [pictureDrawing, pictureNumbers, pictureWords] = picture.children;
const kDrawn = 'http://www.w3.org/2000/svg';
const kStep = 16;
const kRadius = 5.5;
// Dots in rows of five, as a pupil counts them.
const kRow = 5;
const circle = (x, y) =>
    `M${x - kRadius} ${y}a${kRadius} ${kRadius} 0 1 0 ${2 * kRadius} 0` +
    `a${kRadius} ${kRadius} 0 1 0 ${-2 * kRadius} 0z`;
const outlines = {
    top: circle,
    'from-left': (x, y) => `M${x - 4.5} ${y - 4.5}h9v9h-9z`,
    'lent-right': (x, y) => `M${x - 4} ${y - kRadius}L${x + kRadius} ${y}L${x - 4} ${y + kRadius}z`,
    taken: (x, y) => `${circle(x, y)}M${x - 3.5} ${y - 3.5}l7 7m0 -7l-7 7`,
    left: circle,
};
const labelOf = { top: 'top', 'from-left': 'fromLeft', 'lent-right': 'lentRight', taken: 'taken', left: 'left' };
const newElement = (tag, className, text = '') => {
    const made = document.createElement(tag);
    made.className = className;
    made.textContent = text;
    return made;
};
// `count` dots of `part` of the column of `order`, with the part's label under them; none for no dots.
function drawPart(part, count, order) {
    if (count === 0) return [];
    const drawn = newElement('div', `part ${part}`);
    const dots = document.createElementNS(kDrawn, 'svg');
    const columns = Math.min(count, kRow),
        rows = Math.ceil(count / kRow);
    dots.setAttribute('viewBox', `0 0 ${columns * kStep} ${rows * kStep}`);
    dots.style.setProperty('--dots', columns);
    for (let dot = 0; dot < count; ++dot) {
        const shape = document.createElementNS(kDrawn, 'path');
        shape.setAttribute('d', outlines[part](((dot % kRow) + 0.5) * kStep, (Math.floor(dot / kRow) + 0.5) * kStep));
        shape.dataset.dot = part;
        shape.dataset.order = order;
        dots.append(shape);
    }
    drawn.append(dots, newElement('span', 'label', picture.dataset[labelOf[part]]));
    return [drawn];
}
// A column headed by its place value, the base's power and its value in base ten: 5² = 25.
function drawColumn(base, order, place, above, below) {
    const column = newElement('div', 'column');
    column.dataset.place = place;
    column.dataset.order = order;
    const heading = newElement('div', 'place', String(base));
    heading.append(newElement('sup', '', String(order)), ` = ${place}`);
    const rows = [above, below]
        .filter((parts) => parts.length > 0)
        .map((parts) => {
            const row = newElement('div', 'row');
            row.append(...parts);
            return row;
        });
    column.append(heading, ...rows);
    return column;
}
// The picture's record as the drill gives it, by the names of its fields:
// 32-bit numbers, in the order of the names (web/DrillExports.cpp).
let pictureFields = null;
function pictureRecord() {
    pictureFields ??= told(drill.PictureFields()).trim().split(' ');
    const values = new Int32Array(drillMemory.memory.buffer, drill.Picture(), pictureFields.length);
    return Object.fromEntries(pictureFields.map((name, index) => [name, values[index]]));
}

let drawnWords = null;
function drawPicture() {
    const {
        shown,
        base,
        order,
        place,
        lenderPlace,
        top,
        fromLeft,
        lentRight,
        taken,
        left,
        words,
        numbers,
        heardNumbers,
    } = pictureRecord();
    if (picture.hidden !== (shown === 0)) {
        picture.hidden = shown === 0;
        showPicture.setAttribute('aria-expanded', shown === 1);
    }
    const text = shown === 0 ? null : told(words);
    if (text === null || text === drawnWords) return;
    drawnWords = text;
    const columns = [];
    // A column that borrows has the column on its left beside it, with the one dot it lends here.
    if (lenderPlace > 0)
        columns.push(drawColumn(base, order + 1, lenderPlace, drawPart('lent-right', 1, order + 1), []));
    // Above, the base-many dots from the left, framed as the one dot they were, and the top digit's;
    // below, the same dots: those that remain, those taken away, the one lent to the right.
    columns.push(
        drawColumn(
            base,
            order,
            place,
            [...drawPart('from-left', fromLeft, order), ...drawPart('top', top, order)],
            [
                ...drawPart('left', left, order),
                ...drawPart('taken', taken, order),
                ...drawPart('lent-right', lentRight, order),
            ],
        ),
    );
    pictureDrawing.replaceChildren(...columns);
    // Each line as seen, with "·" and the base's subscript, and as a screen reader says it, in words.
    const heardLines = told(heardNumbers).split('\n');
    pictureNumbers.replaceChildren(
        ...told(numbers)
            .split('\n')
            .map((line, index) => {
                const seen = newElement('span', 'seen', line);
                seen.setAttribute('aria-hidden', 'true');
                const both = newElement('span', '');
                both.append(seen, newElement('span', 'heard', heardLines[index]));
                return both;
            }),
    );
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
    if (by !== 0) window.scrollBy({ top: by, behavior: 'instant' });
}

// Shown by the learner, the picture is heard too; a wrong digit's picture is only seen, so that its sentence stays short.
function listenToPictureButton() {
    showPicture.addEventListener('click', () => {
        drill.TogglePicture();
        drawPicture();
        if (!picture.hidden) {
            bringPictureIntoView();
            announce(pictureWords.textContent);
        }
    });
}
