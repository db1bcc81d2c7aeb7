#include "app/level_tuner.h"

#include <algorithm>
#include <cmath>

#include "app/printf_text.h"

namespace app {

namespace {

// Halvings of the throw times' way to their bound.
constexpr int kThrowSteps = 5;

double Tenth(double v) { return std::round(v * 10.0) / 10.0; }

// What the game plays of an entry: whole health, bombs and damage steps,
// throw times to a tenth of a second, all within the bounds, the longest
// wait no shorter than the shortest.
LevelEnemyData Normal(LevelEnemyData e, const TuneBounds& b) {
  e.health = static_cast<float>(b.health.Clamp(std::round(e.health)));
  e.amountBombEnemy = static_cast<int>(b.amountBombEnemy.Clamp(std::round(e.amountBombEnemy)));
  e.dame = static_cast<float>(b.dame.Clamp(std::round(e.dame)));
  double lo = Tenth(b.minTimeThrow.Clamp(e.minTimeThrow)), hi = Tenth(b.maxTimeThrow.Clamp(e.maxTimeThrow));
  if (hi < lo) hi = Tenth(b.maxTimeThrow.Clamp(lo));
  if (hi < lo) lo = hi;
  e.minTimeThrow = static_cast<float>(lo);
  e.maxTimeThrow = static_cast<float>(hi);
  e.absent = {};
  return e;
}

std::string Throws(const LevelEnemyData& e) { return PrintfText("%.1f-%.1f s", e.minTimeThrow, e.maxTimeThrow); }

std::string Describe(const LevelEnemyData& e) {
  return PrintfText("health %.0f, %d bomb%s, damage %.0f, first throw after ", e.health, e.amountBombEnemy,
                    e.amountBombEnemy == 1 ? "" : "s", e.dame) +
         Throws(e);
}

class Search {
 public:
  Search(int index, double target, double tolerance, const TuneBounds& bounds, const LevelEnemyData& start,
         const TuneEvaluator& evaluate)
      : target_(target), tolerance_(tolerance), bounds_(bounds), start_(Normal(start, bounds)), evaluate_(evaluate) {
    result_.index = index;
    result_.target = target;
  }

  IndexTuning Run() {
    LevelEnemyData easiest = start_, hardest = start_;
    easiest.health = static_cast<float>(bounds_.health.lo);
    easiest.amountBombEnemy = static_cast<int>(bounds_.amountBombEnemy.lo);
    easiest.dame = static_cast<float>(bounds_.dame.lo);
    easiest.minTimeThrow = static_cast<float>(bounds_.minTimeThrow.hi);
    easiest.maxTimeThrow = static_cast<float>(bounds_.maxTimeThrow.hi);
    hardest.health = static_cast<float>(bounds_.health.hi);
    hardest.amountBombEnemy = static_cast<int>(bounds_.amountBombEnemy.hi);
    hardest.dame = static_cast<float>(bounds_.dame.hi);
    hardest.minTimeThrow = static_cast<float>(bounds_.minTimeThrow.lo);
    hardest.maxTimeThrow = static_cast<float>(bounds_.maxTimeThrow.lo);
    easiest = Normal(easiest, bounds_);
    hardest = Normal(hardest, bounds_);
    const std::vector<TuneEvaluation> first = Evaluate({start_, easiest, hardest});
    const TuneEvaluation &easy = first[1], &hard = first[2];

    if (easiest == hardest) {
      return Finish(PrintfText("the bounds leave the entry one choice (%s), where the bot wins %.0f%%",
                               Describe(easiest).c_str(), easy.winRate));
    }
    if (easy.outcomes == hard.outcomes) {
      return Finish(
          PrintfText("nothing of its level-table entry changes this level: the bot wins %.0f%% from the "
                     "easiest entry the bounds allow to the hardest",
                     easy.winRate));
    }
    if (target_ > easy.winRate + tolerance_) {
      return Finish(
          PrintfText("the bot wins at most %.0f%% here, with the easiest entry the bounds allow (%s: every "
                     "field at its bound)",
                     easy.winRate, Describe(easiest).c_str()));
    }
    if (target_ < hard.winRate - tolerance_) {
      return Finish(
          PrintfText("the bot wins at least %.0f%% here, with the hardest entry the bounds allow (%s: every "
                     "field at its bound)",
                     hard.winRate, Describe(hardest).c_str()));
    }

    // The entry in force may do already.
    if (Close(tried_.front())) return Finish({});
    // Every bomb count and damage the bounds allow, the nearest to the entry
    // in force first: the health for each, then the throw times between two
    // health steps of each.
    std::vector<LevelEnemyData> coarse;
    for (int bombs = static_cast<int>(bounds_.amountBombEnemy.lo); bombs <= bounds_.amountBombEnemy.hi; ++bombs) {
      for (int dame = static_cast<int>(bounds_.dame.lo); dame <= bounds_.dame.hi; ++dame) {
        LevelEnemyData e = start_;
        e.amountBombEnemy = bombs;
        e.dame = static_cast<float>(dame);
        coarse.push_back(Normal(e, bounds_));
      }
    }
    std::stable_sort(coarse.begin(), coarse.end(),
                     [&](const LevelEnemyData& a, const LevelEnemyData& b) { return Change(a) < Change(b); });
    for (const LevelEnemyData& c : coarse) {
      SearchHealth(c);
      if (Close(Best())) return Finish({});
    }
    for (const LevelEnemyData& c : coarse) {
      TuneThrows(BestLike(c));
      if (Close(Best())) return Finish({});
    }
    const LevelEnemyData& best = Best().entry;
    return Finish(
        PrintfText("the closest the search came is %.0f%% (%s): the health steps, bombs and damage move the "
                   "win rate further than the throw times, within their bounds, can make up",
                   Best().eval.winRate, Describe(best).c_str()));
  }

 private:
  struct Tried {
    LevelEnemyData entry;
    TuneEvaluation eval;
  };

  double Miss(const Tried& t) const { return std::abs(t.eval.winRate - target_); }
  bool Close(const Tried& t) const { return Miss(t) <= tolerance_; }

  // How far an entry is from the one in force, for choosing between two
  // candidates equally close to the target: the smaller change wins.
  double Change(const LevelEnemyData& e) const {
    return std::abs(e.health - start_.health) + 2.0 * std::abs(e.amountBombEnemy - start_.amountBombEnemy) +
           4.0 * std::abs(e.dame - start_.dame) + 0.1 * std::abs(e.minTimeThrow - start_.minTimeThrow) +
           0.1 * std::abs(e.maxTimeThrow - start_.maxTimeThrow);
  }

  // Of the candidates within the tolerance, the one that changes the entry
  // in force least; when none is, the one nearest the target.
  const Tried& Best() const {
    const Tried* best = &tried_.front();
    for (const Tried& t : tried_) {
      const bool closer =
          Close(t) && Close(*best)
              ? Change(t.entry) < Change(best->entry) ||
                    (Change(t.entry) == Change(best->entry) && Miss(t) < Miss(*best))
              : Miss(t) < Miss(*best) || (Miss(t) == Miss(*best) && Change(t.entry) < Change(best->entry));
      if (closer) best = &t;
    }
    return *best;
  }

  const Tried* Find(const LevelEnemyData& e) const {
    for (const Tried& t : tried_) {
      if (t.entry == e) return &t;
    }
    return nullptr;
  }

  // Plays the candidates not played yet, in one batch.
  std::vector<TuneEvaluation> Evaluate(const std::vector<LevelEnemyData>& candidates) {
    std::vector<LevelEnemyData> fresh;
    for (const LevelEnemyData& c : candidates) {
      if (!Find(c) && std::find(fresh.begin(), fresh.end(), c) == fresh.end()) fresh.push_back(c);
    }
    if (!fresh.empty()) {
      const std::vector<TuneEvaluation> played = evaluate_(fresh);
      for (std::size_t i = 0; i < fresh.size() && i < played.size(); ++i) tried_.push_back({fresh[i], played[i]});
    }
    std::vector<TuneEvaluation> out;
    for (const LevelEnemyData& c : candidates) out.push_back(Find(c) ? Find(c)->eval : TuneEvaluation{});
    return out;
  }

  TuneEvaluation Rate(const LevelEnemyData& e) { return Evaluate({e}).front(); }

  LevelEnemyData WithHealth(LevelEnemyData e, double health) const {
    e.health = static_cast<float>(health);
    return Normal(e, bounds_);
  }

  // The health whose win rate is nearest the target, by halving the range
  // between the bounds (the win rate falls as the health rises).
  void SearchHealth(const LevelEnemyData& current) {
    int lo = static_cast<int>(bounds_.health.lo), hi = static_cast<int>(bounds_.health.hi);
    const std::vector<TuneEvaluation> ends = Evaluate({WithHealth(current, lo), WithHealth(current, hi)});
    if (ends[0].winRate < target_ || ends[1].winRate >= target_) return;
    while (hi - lo > 1) {
      const int mid = (lo + hi) / 2;
      (Rate(WithHealth(current, mid)).winRate >= target_ ? lo : hi) = mid;
    }
  }

  // The candidate nearest the target among those with `like`'s bombs and
  // damage.
  LevelEnemyData BestLike(const LevelEnemyData& like) const {
    const Tried* best = nullptr;
    for (const Tried& t : tried_) {
      if (t.entry.amountBombEnemy != like.amountBombEnemy || t.entry.dame != like.dame) continue;
      if (!best || Miss(t) < Miss(*best)) best = &t;
    }
    return best ? best->entry : like;
  }

  // From `best` and its health neighbour on the other side of the target,
  // moves the throw times toward their bound, halving the way: shorter waits
  // make a level harder, longer ones easier.
  void TuneThrows(const LevelEnemyData& best) {
    const bool tooEasy = Rate(best).winRate > target_;
    const LevelEnemyData neighbour = WithHealth(best, best.health + (tooEasy ? 1 : -1));
    for (const LevelEnemyData& from : {best, neighbour}) {
      const TuneEvaluation at = Rate(from);
      const bool harder = at.winRate > target_;
      const double endMin = harder ? bounds_.minTimeThrow.lo : bounds_.minTimeThrow.hi;
      const double endMax = harder ? bounds_.maxTimeThrow.lo : bounds_.maxTimeThrow.hi;
      double lo = 0.0, hi = 1.0;  // the share of the way to the bound
      for (int step = 0; step < kThrowSteps; ++step) {
        const double s = (lo + hi) / 2.0;
        LevelEnemyData e = from;
        e.minTimeThrow = static_cast<float>(from.minTimeThrow + s * (endMin - from.minTimeThrow));
        e.maxTimeThrow = static_cast<float>(from.maxTimeThrow + s * (endMax - from.maxTimeThrow));
        const double rate = Rate(Normal(e, bounds_)).winRate;
        // Not far enough yet while the rate is still on `from`'s side.
        ((harder ? rate > target_ : rate < target_) ? lo : hi) = s;
      }
      if (Close(Best())) return;
    }
  }

  IndexTuning Finish(std::string why) {
    const Tried& best = Best();
    result_.chosen = best.entry;
    result_.achieved = best.eval;
    result_.evaluations = static_cast<int>(tried_.size());
    result_.reached = Close(best);
    if (!result_.reached) result_.why = std::move(why);
    return result_;
  }

  const double target_;
  const double tolerance_;
  const TuneBounds bounds_;
  const LevelEnemyData start_;
  const TuneEvaluator& evaluate_;
  std::vector<Tried> tried_;
  IndexTuning result_;
};

}  // namespace

IndexTuning TuneLevelIndex(int index, double target, double tolerance, const TuneBounds& bounds,
                           const LevelEnemyData& start, const TuneEvaluator& evaluate) {
  return Search(index, target, tolerance, bounds, start, evaluate).Run();
}

}  // namespace app
