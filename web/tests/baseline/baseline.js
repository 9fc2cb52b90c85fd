// SPDX-License-Identifier: GPL-3.0-or-later

// The least a page can do: show one text in one box.
document.getElementById('Edit4').value = '1';
