"""Cells still waiting to be drawn: where a drawing needs two bright colours in one cell
(column,row, counted from 1) and has not yet been redrawn or finished by hand.

Temporary. The converter lets exactly these cells through (keeping the top pixel
and darkening the bottom one) so the drawings keep generating while they are redrawn;
any other such cell stops the generation. Take a cell off the list once it is
resolved (the converter says so), and a drawing off the list once it has none."""

PENDING = {
}
