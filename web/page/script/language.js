// SPDX-License-Identifier: GPL-3.0-or-later

// The page's language: the one asked for with ?lang=, kept for the next
// visits; else the one kept; else the language of the page opened. Each
// language is a page of its own, found by its link in the language switch.
const kKeptLanguage = 'velorim-language';
const languageLinks = [...document.querySelectorAll('#Languages a[hreflang]')];
const linkOf = (language) => languageLinks.find((link) => link.hreflang === language);
function languageToShow() {
    const asked = new URLSearchParams(location.search).get('lang');
    try {
        if (linkOf(asked)) localStorage.setItem(kKeptLanguage, asked);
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
    for (const [name, value] of address.searchParams) parameters.set(name, value);
    address.search = parameters;
    return address.href;
}
