#include "lab1/reliability.h"

#include <algorithm>

namespace Reliability {

ElementTable ElementFailureTable() {
  ElementTable t;
  t[1] = 0.09f;
  for (int32_t k = 2; k <= VariantCount; ++k) t[k] = t[k - 1] + 0.01f;
  return t;
}

SchemeTable SchemeFailureTable(const Elements& p) {
  Elements q;
  for (int i = 1; i <= 4; ++i) q[i] = 1.0f - p[i];
  SchemeTable t;
  t[1] = 1.0f - (1.0f - q[3] * q[2]) * p[1] * p[4];
  t[2] = 1.0f - (1.0f - q[3] * q[4]) * (1.0f - q[1] * q[2]);
  t[3] = (1.0f - (1.0f - q[3] * q[2]) * p[1]) * q[4];
  t[4] = 1.0f - (1.0f - q[1] * q[2] * q[3]) * p[4];
  t[5] = 1.0f - (1.0f - (1.0f - p[1] * p[2]) * q[3]) * p[4];
  t[6] = (1.0f - p[1] * p[2] * p[3]) * q[4];
  t[7] = (1.0f - p[1] * p[2]) * (1.0f - p[3] * p[4]);
  return t;
}

// Truncation toward zero, as the DOS edition's conversion to integer. ErrorUsable keeps the
// quotients inside the 32-bit range; the saturation only keeps a stray eps from being undefined.
static int32_t Truncate(float x) {
  if (!(x > -2147483648.0f)) return INT32_MIN;
  if (!(x < 2147483648.0f)) return INT32_MAX;
  return static_cast<int32_t>(x);
}

// 6.636 r (1 - r) never exceeds 1.659, but for r close to one half the single-precision product
// can come out one unit above it, and for some eps the least number then passes the greatest:
// no number of trials could be typed. The least number is therefore kept at the greatest.
int32_t MinTrials(float r, float eps) {
  return std::min(Truncate(6.636f * r * (1.0f - r) / (eps * eps)), MaxTrials(eps));
}

int32_t MaxTrials(float eps) {
  return Truncate(1.659f / (eps * eps));
}

bool ErrorUsable(float eps) {
  const float quotient = 1.659f / (eps * eps);  // +inf for eps = 0
  return quotient >= 1.0f && quotient < 2147483648.0f;
}

}  // namespace Reliability
