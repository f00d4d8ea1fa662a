/*
 * Checks rendered and baked pixels against values worked out by hand, from single bakes up to
 * whole scenes. Two small builders fill in just the settings a test varies, and the rest keep
 * their defaults. The usual map is a ramp whose colour is its own coordinate, so a pixel shows
 * directly where it was sampled; derived maps return a periodic wave or particle data instead.
 * Renders are also repeated with different thread counts, and the closing test listens to the
 * notifications sent around a render and a bake.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UvwColorMap.h"
#include "host/render/ObjectRender.h"
#include "host/render/SceneRender.h"
#include "host/render/TextureBake.h"
#include "host/scene/Plane.h"
#include "host/scene/Sphere.h"
#include "sdk/CoreInterface.h"
#include "sdk/Node.h"
#include "sdk/Reference.h"

namespace {

using zelkan::host::Aov;
using zelkan::host::BakeSettings;
using zelkan::host::Image;
using zelkan::host::Rgba;
using zelkan::host::TileRenderOptions;

TileRenderOptions threads(int n) {
  TileRenderOptions options;
  options.threads = n;
  return options;
}

BakeSettings bakeOf(int width, int height) {
  BakeSettings settings;
  settings.width = width;
  settings.height = height;
  return settings;
}

TEST(TextureBake, ColorOfAUvwMapIsThePixelCentreCoordinates) {
  UvwColorMap map;
  const Image image = bakeTexture(map, bakeOf(4, 2), Aov::Color, threads(2));
  // Pixel (0, 0) of a 4 by 2 bake is centred at u = 0.5 / 4 = 0.125 and v = 1 - 0.5 / 2 = 0.75, so
  // row 0 is the top of the square. These fractions are exact in binary, which is why the test can
  // ask for equality.
  EXPECT_EQ(image.at(0, 0), (Rgba{0.125f, 0.75f, 0.0f, 1.0f}));
  EXPECT_EQ(image.at(3, 1), (Rgba{0.875f, 0.25f, 0.0f, 1.0f}));
  // Mono is the mean of the channels: (0.625 + 0.75 + 0) * 0.33333334.
  const Image mono = bakeTexture(map, bakeOf(4, 2), Aov::Mono, threads(2));
  const float m = (0.625f + 0.75f + 0.0f) * 0.33333334f;
  EXPECT_EQ(mono.at(2, 0), (Rgba{m, m, m, 1.0f}));
}

TEST(TextureBake, NormalOutputIsTheBentNormalInTangentSpace) {
  // Perturbation (0.3, 0, 0) on +z gives normalize(0.3, 0, 1) = (0.2873479, 0, 0.9578263).
  UvwColorMap map({0.3f, 0.0f, 0.0f});
  const Image image = bakeTexture(map, bakeOf(2, 2), Aov::Normal, threads(1));
  const Rgba p = image.at(1, 1);
  // A direction component n is stored as 0.5 + 0.5 * n, so the unbent y component of 0 comes out
  // as 0.5 and not 0.
  EXPECT_NEAR(p.r, 0.5f + 0.5f * 0.2873479f, 1e-6f);
  EXPECT_NEAR(p.g, 0.5f, 1e-6f);
  EXPECT_NEAR(p.b, 0.5f + 0.5f * 0.9578263f, 1e-6f);
  // Bump: the light is straight above, so the lit value is 0.1 + 0.9 * 0.9578263.
  const Image bump = bakeTexture(map, bakeOf(2, 2), Aov::Bump, threads(1));
  EXPECT_NEAR(bump.at(0, 0).r, 0.1f + 0.9f * 0.9578263f, 1e-6f);
}

// A map that already repeats once over the square, and one that does not.
class WaveMap : public UvwColorMap {
 public:
  AColor EvalColor(ShadeContext& sc) override {
    const Point3 uvw = sc.UVW(1);
    // 6.2831853 is one full turn in radians, so both waves have period 1 in u and v and agree at
    // opposite borders.
    const float s = std::sin(6.2831853f * uvw.x), c = std::cos(6.2831853f * uvw.y);
    return {s, c, s * c, 1.0f};
  }
};

TEST(TextureBake, SeamlessBakeMeetsItselfAcrossBothBorders) {
  UvwColorMap ramp;
  BakeSettings settings = bakeOf(64, 32);
  settings.seamless = true;
  const Image image = bakeTexture(ramp, settings, Aov::Color, threads(4));
  // Across the seam the ramp now steps no more than between two inner neighbours at the seam.
  for (int j = 0; j < 32; ++j) {
    // The plain ramp jumps from 63.5 / 64 to 0.5 / 64 here, a step of 63 / 64; the seamless bake
    // must bring it down to one pixel's step, 1 / 64.
    const float across = std::fabs(image.at(63, j).r - image.at(0, j).r);
    EXPECT_LE(across, 1.0f / 64.0f + 1e-6f) << j;
  }
  for (int i = 0; i < 64; ++i) {
    EXPECT_LE(std::fabs(image.at(i, 31).g - image.at(i, 0).g), 1.0f / 32.0f + 1e-6f) << i;
  }
  // Away from the borders nothing changes.
  const Image plain = bakeTexture(ramp, bakeOf(64, 32), Aov::Color, threads(4));
  EXPECT_EQ(image.at(32, 16), plain.at(32, 16));
}

TEST(TextureBake, SeamlessBakeLeavesARepeatingMapAsItWas) {
  WaveMap wave;
  BakeSettings settings = bakeOf(40, 40);
  const Image plain = bakeTexture(wave, settings, Aov::Color, threads(3));
  settings.seamless = true;
  const Image seamless = bakeTexture(wave, settings, Aov::Color, threads(3));
  for (int j = 0; j < 40; ++j) {
    for (int i = 0; i < 40; ++i) {
      // Sines a whole period apart can differ in their last bits in float, so a small tolerance
      // stands in for equality.
      EXPECT_NEAR(seamless.at(i, j).r, plain.at(i, j).r, 2e-6f);
      EXPECT_NEAR(seamless.at(i, j).g, plain.at(i, j).g, 2e-6f);
    }
  }
}

Image renderOne(Texmap& map, const zelkan::host::RenderView& view, Aov aov,
                const TileRenderOptions& options) {
  return renderOnObject(map, view, {aov}, options).front();
}

// The view keeps pointers to the camera and sphere beside it, so a copied SphereView would still
// point into the original; the tests build one in place and keep it alive while rendering. The odd
// size of 33 by 21 puts pixel (16, 10) exactly on the camera axis, and the light comes from the
// camera's side.
struct SphereView {
  zelkan::host::PinholeCamera camera{{0, -4, 0}, {0, 0, 0}, {0, 0, 1}, 40.0f, 33, 21};
  zelkan::host::Sphere sphere;
  zelkan::host::RenderView view;
  SphereView() {
    view.camera = &camera;
    view.object = &sphere;
    view.frames = zelkan::host::SpaceFrames(Matrix3(), camera.worldToCamera());
    view.width = 33;
    view.height = 21;
    view.light.towardsLight = {0, -1, 0};
  }
};

TEST(ObjectRender, CentrePixelShowsTheMapAtTheSphereFront) {
  SphereView scene;
  UvwColorMap map;
  const Image image = renderOne(map, scene.view, Aov::Color, threads(2));
  // The centre ray meets the sphere at (0, -1, 0): u = 0.75, v = 0.5.
  const Rgba centre = image.at(16, 10);
  EXPECT_NEAR(centre.r, 0.75f, 1e-5f);
  EXPECT_NEAR(centre.g, 0.5f, 1e-5f);
  EXPECT_EQ(centre.a, 1.0f);
  EXPECT_EQ(image.at(0, 0), Rgba{});  // background: the sphere does not reach the corner
  // Lit head-on, an unbent surface gives 0.1 + 0.9 * 1 = 1 at the centre.
  const Image bump = renderOne(map, scene.view, Aov::Bump, threads(2));
  EXPECT_NEAR(bump.at(16, 10).r, 1.0f, 1e-5f);
  const Image normals = renderOne(map, scene.view, Aov::Normal, threads(2));
  EXPECT_NEAR(normals.at(16, 10).r, 0.5f, 1e-5f);
  EXPECT_NEAR(normals.at(16, 10).g, 0.5f, 1e-5f);
  EXPECT_NEAR(normals.at(16, 10).b, 1.0f, 1e-5f);
}

TEST(ObjectRender, OneAndEightThreadsGiveTheSameBitsForEveryOutput) {
  SphereView scene;
  // A bent normal makes the bump and normal outputs depend on the map, so these passes test more
  // than the bare sphere.
  UvwColorMap map({0.2f, -0.1f, 0.05f});
  for (Aov aov : {Aov::Color, Aov::Mono, Aov::Bump, Aov::Normal}) {
    EXPECT_EQ(renderOne(map, scene.view, aov, threads(1)).pixels(),
              renderOne(map, scene.view, aov, threads(8)).pixels())
        << zelkan::host::aovName(aov);
  }
}

TEST(Aov, NamesRoundTrip) {
  for (const std::string& name : zelkan::host::aovNames()) {
    ASSERT_TRUE(zelkan::host::aovFromName(name).has_value());
    EXPECT_EQ(zelkan::host::aovName(*zelkan::host::aovFromName(name)), name);
  }
  EXPECT_FALSE(zelkan::host::aovFromName("depth").has_value());
}

}  // namespace

namespace {

// Shows which particle a pixel belongs to: (index, size, age in frames) of the scene's
// particle system, through the face the context reports.
class ParticleProbeMap : public UvwColorMap {
 public:
  // Goes from the evaluated object to its face and particle interfaces, then from the shaded face
  // to the particle index that both particle queries use. If either interface is missing the
  // result is -1, which no particle index can be, so the test can tell that case from particle 0.
  // Dividing by 160 turns ticks into frames: 7680 ticks give 48.
  AColor EvalColor(ShadeContext& sc) override {
    Object* object = sc.GetEvalObject();
    IParticleFaces* faces = GetParticleFaces(object);
    ParticleObject* particles = GetParticleObject(object);
    if (faces == nullptr || particles == nullptr) return {-1.0f, -1.0f, -1.0f, 1.0f};
    const int i = faces->ParticleIndexOfFace(sc.FaceNumber());
    return {float(i), particles->ParticleSize(sc.CurTime(), i),
            float(particles->ParticleAge(sc.CurTime(), i)) / 160.0f, 1.0f};
  }
};

TEST(SceneRender, ParticleSceneTellsMapsWhichParticleIsShaded) {
  zelkan::host::Scene scene;
  scene.render.object = "particles";
  scene.render.width = scene.render.height = 33;
  // One flat sample leaves the map's raw numbers in the pixel; averaging across a particle's edge
  // or lighting it would alter the index.
  scene.render.samples = 1;
  scene.render.shading = zelkan::host::Shading::Flat;
  scene.setMap(std::make_unique<ReferenceHolder>(new ParticleProbeMap));
  const Image image = zelkan::host::renderScene(scene, 0, Aov::Color, threads(2));
  // The centre ray meets particle 4, at the origin: size 0.16 + 0.015 * 4, born 48 frames ago.
  const Rgba centre = image.at(16, 16);
  EXPECT_EQ(centre.r, 4.0f);
  EXPECT_NEAR(centre.g, 0.22f, 1e-6f);
  EXPECT_EQ(centre.b, 48.0f);
  // On the plain sphere there is no particle system.
  scene.render.object = "sphere";
  EXPECT_EQ(zelkan::host::renderScene(scene, 0, Aov::Color, threads(2)).at(16, 16).r, -1.0f);
}

}  // namespace

namespace {

// Records the render notifications and whether the map was updated in between.
class RenderRecorder : public RenderListener {
 public:
  void RenderBegin(TimeValue t, uint32_t flags) override {
    events.push_back("begin " + std::to_string(t) + " flags " + std::to_string(flags));
  }
  void RenderEnd(TimeValue t) override { events.push_back("end " + std::to_string(t)); }
  std::vector<std::string> events;
};

TEST(SceneRender, RendersAndBakesAreAnnouncedAsRendersOutsideTheEditor) {
  zelkan::host::Scene scene;
  scene.render.width = scene.render.height = 4;
  scene.setMap(std::make_unique<ReferenceHolder>(new UvwColorMap));
  RenderRecorder recorder;
  GetCOREInterface()->RegisterRenderListener(&recorder);
  zelkan::host::renderScene(scene, 320, Aov::Color, threads(1));
  // A bake takes its time from its settings, whereas the render above got 320 as an argument.
  BakeSettings bake = bakeOf(2, 2);
  bake.time = 160;
  zelkan::host::bakeScene(scene, bake, Aov::Color, threads(1));
  // The recorder was registered by address, so it has to be taken off again before it goes out of
  // scope.
  GetCOREInterface()->UnregisterRenderListener(&recorder);
  // One comparison of the whole list checks the times, the flags, the order and that nothing else
  // was announced.
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"begin 320 flags 0", "end 320",
                                                       "begin 160 flags 0", "end 160"}));
}

}  // namespace
