// The three tasks of work 6, run once each in this order. Task 3 shows what task 1 computed
// for its sample X and H = X * X.
#pragma once

// Two independent normal samples of a size from 50 to 200.
void IndependentTask();
// Z = A * Y + X for the student's size and factors A: dependent samples.
void DependentTask();
// X and X * X: uncorrelated, yet dependent.
void UncorrelatedTask();
