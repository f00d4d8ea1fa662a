// How soon the live editor shows an edit: the time from an edit request to the coarse preview
// (a quarter of the size) and to the full one at 256 x 256, per example scene, over HTTP on
// loopback with the renderer on every core, as the page asks for them.
//
//   build/bench/edit_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Every iteration makes a real edit (a spinner moved to a new value), so the map is updated and
// rendered afresh each time.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "host/bitmap/HostClasses.h"
#include "host/edit/EditServer.h"
#include "host/edit/EditSession.h"
#include "host/scene/JsonInput.h"

namespace {

using zelkan::host::Json;
namespace edit = zelkan::host::edit;

constexpr int kFullSide = 256;
constexpr int kCoarseSide = kFullSide / 4;

// A server for one example scene and a client that asks it as the page does.
class Editor {
 public:
  explicit Editor(const std::filesystem::path& scene) {
    zelkan::host::registerHostClasses();
    session_ = std::make_unique<edit::EditSession>(scene.parent_path(), scene);
    server_ = std::make_unique<edit::EditServer>(*session_, "127.0.0.1", 0);
    serving_ = std::thread([this] { server_->run(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    const std::string host = "127.0.0.1:" + std::to_string(server_->port());
    headers_ = {{"Host", host}, {"Origin", "http://" + host}, {"X-Zelkan-Token", server_->token()}};
    findSpinner();
  }
  ~Editor() {
    server_->stop();
    serving_.join();
  }

  bool usable() const { return !spinner_.empty(); }

  // Moves the spinner to a value it has not had in the last two edits; answers the new version.
  std::string edit() {
    flip_ = !flip_;
    const double value = flip_ ? high_ : low_;
    auto res = client_->Post("/api/edit", headers_,
                             Json{{"ref", spinner_}, {"action", "spin"}, {"value", value}}.dump(),
                             "application/json");
    if (!res || res->status != 200) return {};
    return std::to_string(Json::parse(res->body)["version"].get<long long>());
  }

  bool preview(int side, const std::string& version) {
    auto res =
        client_->Get("/api/preview.png?view=object&output=color&width=" + std::to_string(side) +
                         "&height=" + std::to_string(side) + "&version=" + version,
                     headers_);
    return res && res->status == 200;
  }

 private:
  // The first enabled spinner of the shown rollouts with room to move both ways.
  void findSpinner() {
    auto res = client_->Get("/api/state", headers_);
    if (!res || res->status != 200) return;
    const Json state = Json::parse(res->body);
    for (const Json& rollout : state["rollouts"]) {
      for (const Json& control : rollout["controls"]) {
        if (control["kind"] != "spinner" || !control["enabled"].get<bool>()) continue;
        const double v = control["value"], lo = control["min"], hi = control["max"];
        const double step =
            control["integral"].get<bool>() ? 1.0 : std::max(0.01, std::abs(v) * 0.05);
        if (v - step < lo || v + step > hi) continue;
        spinner_ = control["ref"];
        low_ = v - step;
        high_ = v + step;
        return;
      }
    }
  }

  std::unique_ptr<edit::EditSession> session_;
  std::unique_ptr<edit::EditServer> server_;
  std::thread serving_;
  std::unique_ptr<httplib::Client> client_;
  httplib::Headers headers_;
  std::string spinner_;
  double low_ = 0.0, high_ = 0.0;
  bool flip_ = false;
};

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Edit, then the coarse preview: the time until the page can show the change.
void editToCoarse(benchmark::State& state, const std::filesystem::path& scene) {
  Editor editor(scene);
  if (!editor.usable()) {
    state.SkipWithError("the scene's rollouts have no spinner to move");
    return;
  }
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const std::string version = editor.edit();
    if (version.empty() || !editor.preview(kCoarseSide, version)) {
      state.SkipWithError("the editor refused the edit or the preview");
      return;
    }
    state.SetIterationTime(secondsSince(start));
  }
}

// Edit, coarse preview, then the full one: the time until the page shows the change sharp.
void editToFull(benchmark::State& state, const std::filesystem::path& scene) {
  Editor editor(scene);
  if (!editor.usable()) {
    state.SkipWithError("the scene's rollouts have no spinner to move");
    return;
  }
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const std::string version = editor.edit();
    if (version.empty() || !editor.preview(kCoarseSide, version) ||
        !editor.preview(kFullSide, version)) {
      state.SkipWithError("the editor refused the edit or the preview");
      return;
    }
    state.SetIterationTime(secondsSince(start));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path examples = std::filesystem::path(ZELKAN_SOURCE_DIR) / "examples";
  std::vector<std::filesystem::path> scenes;
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    if (entry.path().extension() == ".json") scenes.push_back(entry.path());
  }
  std::sort(scenes.begin(), scenes.end());
  for (const std::filesystem::path& scene : scenes) {
    const std::string name = scene.stem().string();
    benchmark::RegisterBenchmark(("EditToCoarse/" + name).c_str(), editToCoarse, scene)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("EditToFull/" + name).c_str(), editToFull, scene)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
