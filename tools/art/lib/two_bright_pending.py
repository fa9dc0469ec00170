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
    "halbertine": (
        "71,3 72,5 73,5 62,17 50,18 39,19"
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
    "wavecut": (
        "72,3 73,3 74,3 75,3 76,3 77,3 78,3 79,3 80,3 67,4 68,4 69,4 41,5 62,5 63,5 35,6 36,6 37,6 38,6 "
        "39,6 40,6 57,6 58,6 30,7 31,7 32,7 36,7 37,7 38,7 39,7 40,7 52,7 53,7 33,8 34,8 48,8 31,9 32,9 "
        "53,9 54,9 13,11 14,11 15,11 16,11 17,11 18,11 19,11 20,11 21,11 24,11 25,11 26,11 31,11 32,11 "
        "33,11 34,11 27,12 28,12 29,12 30,12 25,13 26,13 39,13 40,13 21,14 22,14 18,15 19,15 41,15 42,15 "
        "33,16"
        " 41,3 36,4 37,4 38,4 39,4 40,4 37,5 38,5 39,5 40,5 64,5 65,5 60,6 61,6 52,8 48,9 44,10 45,10 41,13 42,13 33,14"
    ),
}
