"""Cells still waiting to be drawn: where a drawing needs two bright colours in one cell
(column,row, counted from 1) and has not yet been redrawn or finished by hand.

Temporary. The converter lets exactly these cells through (keeping the top pixel
and darkening the bottom one) so the drawings keep generating while they are redrawn;
any other such cell stops the generation. Take a cell off the list once it is
resolved (the converter says so), and a drawing off the list once it has none."""

PENDING = {
    "blister-muffinry": (
        "36,4 31,10 15,19 16,19"
    ),
    "lantern-keeper": (
        "20,12 22,12 24,12 25,12 26,12 21,13 22,13 24,13 25,13 23,15 23,9 26,11"
    ),
    "quill-vortexa": (
        "19,3 36,6 41,6 36,10 5,11 46,12 70,15 20,16 22,17 67,17 23,18 67,4 37,19"
    ),
    "sir-lumpy-kettle": (
        "42,2 43,2 34,8"
    ),
}
