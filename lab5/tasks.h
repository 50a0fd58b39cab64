// The two tasks of work 5, run by the driver in this order.
#pragma once

// Task 1: a simulated sample of a hidden law, its pictures, and the Kolmogorov statistic for
// four hypotheses, driven by a pop-up menu. Clears the screen when it ends.
void KolmogorovTask();
// Task 2: the omega-square test of homogeneity of two normal samples, sub-tasks 2a, 2b, 2c,
// as a line dialogue on the scrolling screen.
void OmegaSquareTask();
