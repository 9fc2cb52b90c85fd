// The least a page can do: show one text in one box.
document.getElementById('Edit4').value = '1';
