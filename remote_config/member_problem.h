#pragma once

#include <string>

#include "engine/json/outside_json.h"
#include "remote_config/config_problem.h"
#include "remote_config/json_object.h"

// What the table decoders and check-config say of a record member that a JSON
// object left out or gave in a kind the object reader does not take (see
// json_object::ReadNoting): "<where> has no 'name'" or "<where> 'name' is not
// a JSON number", with the value as it came and what the record keeps
// (`kept`) as the fallback. `where` names the record ("entry 2").
template <class Member, class M>
ConfigProblem MemberProblem(std::string key, const std::string& where, const Member& member, json_object::Given given,
                            const json_object::Json* value, const M& kept) {
  std::string fallback = engine::json::Dump(json_object::Write(kept));
  if (given == json_object::Given::kAbsent || !value) {
    return {std::move(key), "", where + " has no '" + member.name + "'", std::move(fallback)};
  }
  return {std::move(key), engine::json::Dump(*value),
          where + " '" + member.name + "' is not " + json_object::KindName<M>(), std::move(fallback)};
}
