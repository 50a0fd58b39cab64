// The five stages of work 7 as the stage menu runs them.
#pragma once

#include "lab7/work_state.h"

namespace Stages {

void Simulation(Work::State& s);       // 1: the variant, sig, the 50 measurements, the plot
void NormalEquations(Work::State& s);  // 2: the order P1 and the system of normal equations
void Solution(Work::State& s);         // 3: the estimates and the plot of the fit
void OrderCheck(Work::State& s);       // 4: the statistic F
// 5: the verdict; true when the work goes on at the menu, false once the closing screen has
// been shown and the program is to end.
bool Verdict(Work::State& s);

}  // namespace Stages
