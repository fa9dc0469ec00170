"""Cells still waiting to be drawn: where a drawing needs two bright colours in one cell
(column,row, counted from 1) and has not yet been redrawn or finished by hand.

Temporary. The converter lets exactly these cells through (keeping the top pixel
and darkening the bottom one) so the drawings keep generating while they are redrawn;
any other such cell stops the generation. Take a cell off the list once it is
resolved (the converter says so), and a drawing off the list once it has none."""

PENDING = {
    "nitrile": (
        "31,17 32,17 33,17 33,18 35,18 36,19 38,19 38,20 39,20"
    ),
    "basalt-fern": (
        "59,4 21,14 23,14 59,17 25,19 57,4 33,6 52,12 52,13 53,13 55,13 51,14 56,14 51,15 52,15 27,17 27,18 28,18 29,18 4,19 10,19 27,19 28,19 29,19 27,20 28,20"
    ),
    "blister-muffinry": (
        "36,4 31,10 15,19 16,19"
    ),
    "grimsoul": (
        "43,5 44,5 30,19 27,22 31,22 42,6 43,6 44,6 45,6 44,11 36,15 33,17 28,20"
    ),
    "lantern-keeper": (
        "20,12 22,12 24,12 25,12 26,12 21,13 22,13 24,13 25,13 23,15"
    ),
    "quill-vortexa": (
        "19,3 36,6 41,6 36,10 5,11 46,12 70,15 20,16 22,17 67,17 23,18"
    ),
    "sir-lumpy-kettle": (
        "42,2 43,2 34,8"
    ),
}
