// The five stages of work 7 as the stage menu runs them.
#pragma once

namespace Stages {

void Simulation();       // 1: the variant, sig, the 50 measurements, the plot of the points
void NormalEquations();  // 2: the order P1 and the system of normal equations
void Solution();         // 3: the estimates and the plot of the fit through the points
void OrderCheck();       // 4: the statistic F
// 5: the verdict; true when the work goes on at the menu, false once the closing screen has
// been shown and the program is to end.
bool Verdict();

}  // namespace Stages
