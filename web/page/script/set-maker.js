// SPDX-License-Identifier: GPL-3.0-or-later

// The set maker, for a teacher: the drill draws a set in the base chosen, of
// as many exercises as asked, each needing the borrows chosen, and the page
// gives its link in the page's language, copied where the browser lets it
// and shown either way, with a word of whether it was, which is also heard,
// and the link to the set's worksheet. A number of exercises that the field
// does not take is answered under it, and heard, and makes no set; so is a
// teacher's module that cannot be fetched.

// The fields of `setMaker`, once they are in.
function listenToSetFields(setMaker) {
    const base = document.getElementById('SetBase');
    const count = document.getElementById('SetCount');
    const hint = document.getElementById('SetCountHint');
    const make = document.getElementById('MakeSet');
    const made = document.getElementById('SetMade');
    const worksheet = document.getElementById('WorksheetLink');
    const notMade = document.getElementById('SetNotMade');
    const countIsRight = (right) => {
        hint.hidden = right;
        if (right) count.removeAttribute('aria-invalid');
        else count.setAttribute('aria-invalid', 'true');
    };
    count.addEventListener('input', () => countIsRight(true));

    make.addEventListener('click', async () => {
        notMade.hidden = true;
        // The field takes a whole number from its least to its most, which the page was written with.
        if (!count.checkValidity()) {
            countIsRight(false);
            made.hidden = true;
            announce(hint.textContent);
            return;
        }
        countIsRight(true);
        let exports;
        try {
            exports = await teacher();
        } catch {
            made.hidden = true;
            notMade.textContent = teacherModuleMissing();
            notMade.hidden = false;
            announce(notMade.textContent);
            return;
        }
        const borrows = setMaker.querySelector('input[name="borrows"]:checked');
        const link = pageAddress(
            teacherMemory.told(exports.MakeSet(Number(base.value), count.valueAsNumber, Number(borrows.value))),
        ).href;
        worksheet.href = `${link}&sheet=1`;
        await copyAndShow(link, make, made.querySelector('label'), made);
    });
}

// The set maker's switch.
function listenToSetMaker() {
    const setMaker = document.getElementById('SetMaker');
    // The fields are put in as the set maker first opens: its switch is
    // clicked, by mouse or key, before it opens. It opens offering the base
    // that the learner works in, and the teacher's module is fetched while
    // the teacher chooses; where it cannot be, making a set says so.
    document.getElementById('SetMakerSwitch').addEventListener('click', () => {
        if (setMaker.open) return;
        teacher().catch(() => {});
        if (setMaker.querySelector('.fields') === null) {
            setMaker.append(document.getElementById('SetMakerFields').content.cloneNode(true));
            listenToSetFields(setMaker);
        }
        document.getElementById('SetBase').value = selectedItem().value;
    });
}
