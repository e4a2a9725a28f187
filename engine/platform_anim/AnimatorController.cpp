/*
 * Builds an AnimatorController from JSON text and checks it on the way, so that Animator can use
 * its indices without checking them again. Names in transitions and conditions are resolved to
 * indices once, which is why parameters are read before layers, and the states of a layer before
 * its default state and transitions. Syntax errors and broken rules both leave as
 * std::runtime_error, and no half-built controller is returned. The same Find functions serve the
 * loading here and the calls by name in Animator.
 */
#include "platform_anim/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Torvane::Platform::Animation {

namespace {

using nlohmann::json;

// Being marked noreturn lets ParseType and ParseMode end in this call without returning a value.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("Animator controller: " + what); }

ParameterType ParseType(const std::string& t) {
  if (t == "Trigger") return ParameterType::Trigger;
  if (t == "Bool") return ParameterType::Bool;
  if (t == "Int") return ParameterType::Int;
  if (t == "Float") return ParameterType::Float;
  Fail("unknown parameter type " + t);
}

ConditionMode ParseMode(const std::string& m) {
  if (m == "If") return ConditionMode::If;
  if (m == "IfNot") return ConditionMode::IfNot;
  if (m == "Greater") return ConditionMode::Greater;
  if (m == "Less") return ConditionMode::Less;
  if (m == "Equals") return ConditionMode::Equals;
  if (m == "NotEqual") return ConditionMode::NotEqual;
  Fail("unknown condition mode " + m);
}

// Only a missing key gives the fallback; a null or a string is an error. True and false become 1
// and 0, so the default of a Bool parameter can be written as either.
float Number(const json& j, const char* key, float fallback) {
  if (!j.contains(key)) return fallback;
  const json& v = j.at(key);
  if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
  if (!v.is_number()) Fail(std::string(key) + " must be a number");
  return v.get<float>();
}

}  // namespace

int AnimatorLayer::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < States.size(); ++i) {
    if (States[i].Name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < Parameters.size(); ++i) {
    if (Parameters[i].Name == name) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text) {
  auto c = std::make_shared<AnimatorController>();
  json root;
  try {
    root = json::parse(text);
    for (const json& p : root.value("parameters", json::array())) {
      AnimatorParameter param;
      param.Name = p.at("name").get<std::string>();
      param.Type = ParseType(p.at("type").get<std::string>());
      param.Default = Number(p, "default", 0);
      // FindParameter returns the first match, so a second parameter of the same name could never
      // be reached.
      if (c->FindParameter(param.Name) >= 0) Fail("parameter " + param.Name + " named twice");
      c->Parameters.push_back(param);
    }
    for (const json& l : root.at("layers")) {
      AnimatorLayer layer;
      layer.Name = l.value("name", "Base Layer");
      for (const json& s : l.at("states")) {
        AnimatorState state;
        state.Name = s.at("name").get<std::string>();
        state.Length = Number(s, "length", 1);
        // Animator::Step divides by the length, so zero must not get through.
        if (!(state.Length > 0)) Fail("state " + state.Name + " needs a length above 0");
        state.Loop = s.value("loop", false);
        state.Speed = Number(s, "speed", 1);
        for (const json& m : s.value("marks", json::array())) {
          state.Marks.push_back({Number(m, "time", 0), m.at("method").get<std::string>()});
        }
        // The order in the list is the order in which marks fire within a pass. The stable sort
        // keeps marks of equal time as the text lists them.
        std::stable_sort(state.Marks.begin(), state.Marks.end(),
                         [](const AnimationMark& a, const AnimationMark& b) { return a.Time < b.Time; });
        for (const json& b : s.value("behaviours", json::array())) state.Behaviours.push_back(b.get<std::string>());
        // Checked before the state is added, as it would otherwise find itself.
        if (layer.FindState(state.Name) >= 0) Fail("state " + state.Name + " named twice");
        layer.States.push_back(std::move(state));
      }
      // Must come before the default is read, because front() needs at least one state.
      if (layer.States.empty()) Fail("layer " + layer.Name + " has no states");
      const std::string def = l.value("default", layer.States.front().Name);
      layer.DefaultState = layer.FindState(def);
      if (layer.DefaultState < 0) Fail("unknown default state " + def);
      for (const json& t : l.value("transitions", json::array())) {
        AnimatorTransition tr;
        const std::string from = t.at("from").get<std::string>();
        const std::string to = t.at("to").get<std::string>();
        // -1 stands for any state here, but FindState also returns it for an unknown name, so the
        // check below has to look at the text as well. A state named Any cannot be the source of a
        // transition of its own.
        tr.From = from == "Any" ? -1 : layer.FindState(from);
        tr.To = layer.FindState(to);
        if (from != "Any" && tr.From < 0) Fail("transition from unknown state " + from);
        if (tr.To < 0) Fail("transition to unknown state " + to);
        tr.HasExitTime = t.value("hasExitTime", false);
        // Read in any case, but Holds looks at it only when HasExitTime is set.
        tr.ExitTime = Number(t, "exitTime", 1);
        tr.ToSelf = t.value("toSelf", false);
        for (const json& cj : t.value("conditions", json::array())) {
          TransitionCondition cond;
          const std::string name = cj.at("parameter").get<std::string>();
          cond.Parameter = c->FindParameter(name);
          if (cond.Parameter < 0) Fail("condition on unknown parameter " + name);
          cond.Mode = ParseMode(cj.at("mode").get<std::string>());
          cond.Threshold = Number(cj, "threshold", 0);
          const ParameterType type = c->Parameters[static_cast<std::size_t>(cond.Parameter)].Type;
          const bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
          const bool flagMode = cond.Mode == ConditionMode::If || cond.Mode == ConditionMode::IfNot;
          // Flags take only If and IfNot, numbers only the comparing modes. A Bool with Greater
          // gives true against false and fails, and so does an Int with If; a Float with Less
          // gives false twice and passes.
          if (flag != flagMode) Fail("condition mode does not fit parameter " + name);
          tr.Conditions.push_back(cond);
        }
        // With neither, Holds would be true on every step and the state would be left at once.
        if (!tr.HasExitTime && tr.Conditions.empty()) Fail("transition to " + to + " needs a condition or an exit time");
        layer.Transitions.push_back(std::move(tr));
      }
      c->Layers.push_back(std::move(layer));
    }
  } catch (const json::exception& e) {
    // Gives parsing and type errors the same exception type as the checks above, whose own
    // exceptions are not json ones and pass this handler unchanged.
    Fail(e.what());
  }
  // Catches an empty list; a missing "layers" key has already thrown in at().
  if (c->Layers.empty()) Fail("no layers");
  return c;
}

}  // namespace Torvane::Platform::Animation
