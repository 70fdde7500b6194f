/*
 * Defines the globals that reading and search share, initially zero, false or empty.
 */
#include "state.h"

std::array<pr, 4> a;
std::array<std::int32_t, 4> bs;
area_t o;
bool found;
std::set<side_pair> used;
std::vector<side_pair> rs;
