#pragma once

#include <cstdint>

// Names of the boss's skill kinds; nothing stores or compares them.
enum class TypeSkill : std::int32_t { Skill1 = 0, Skill2 = 1, Skill3 = 2, Skill4 = 3 };
