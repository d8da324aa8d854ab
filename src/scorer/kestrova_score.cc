// kestrova-score: the Target Score scorer as one process per image.
//
// The SSIMULACRA 2 score of many decoded results against one reference, with the reference's
// side of the computation (its XYB picture, the blurred means and variances at every scale)
// done once instead of once per result. Built against libjxl's own sources, with libjxl's
// score code (tools/ssimulacra2.cc), colour conversion and blur, by scripts/provision-tools.sh:
// every score it prints is the one `ssimulacra2 REFERENCE RESULT` prints for the same files.
//
//   kestrova-score [--keep-limit BYTES] REFERENCE
//
// Prints "ready WIDTHxHEIGHT" once the reference is read, then answers each line on stdin (the
// path of a decoded result) with one line: "score S" (S as the scorer prints it), or
// "error MESSAGE". Ends at the end of stdin. A reference that cannot be read: "error MESSAGE"
// and exit status 1.
//
// Memory: the reference's blurred statistics are kept for every scale while they take at most
// --keep-limit bytes (default 448 MiB, about 14 MP); past that only the full scale's XYB picture
// is kept and its statistics are made again for each result, one channel at a time. The peak is
// then about 80 bytes a pixel up to the limit and 58 past it (the scorer tool: about 114), so a
// 24 MP picture is scored in 1.4 GB. Up to the limit, the planes a result needs are kept from
// one result to the next, so each result is scored without asking the system for memory again.
//
// Speed: each pixel's terms of the SSIM and edge sums are made with SIMD, lane by lane the same
// operations in the same precision as the scorer's loop, and then added one by one in the
// scorer's order. Build with -ffp-contract=off: a fused multiply-add would round differently.

#include <jxl/cms.h>
#include <jxl/memory_manager.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lib/extras/codec.h"
#include "lib/jxl/base/span.h"
#include "lib/jxl/base/status.h"
#include "lib/jxl/codec_in_out.h"
#include "lib/jxl/color_encoding_internal.h"
#include "lib/jxl/enc_xyb.h"
#include "lib/jxl/image.h"
#include "lib/jxl/image_bundle.h"
#include "tools/file_io.h"
#include "tools/gauss_blur.h"
#include "tools/no_memory_manager.h"
#include "tools/ssimulacra2.h"

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "tools/kestrova_score.cc"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace kestrova_score {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

constexpr float kC2 = 0.0009f;

// The terms one pixel adds to the six sums of one channel: 1 - SSIM and its fourth power, the
// artifact and its fourth power, the detail lost and its fourth power.
inline void PixelTerms(float m1, float m2, float den, float s12, float i1, float i2, double* t) {
  float mu12 = m1 * m2;
  float num_m = 1.0 - (m1 - m2) * (m1 - m2);
  float num_s = 2 * (s12 - mu12) + kC2;
  float denom_s = den + kC2;
  double d = 1.0 - (num_m * num_s / denom_s);
  d = std::max(d, 0.0);
  t[0] = d;
  d *= d;
  t[1] = d * d;
  double d1 = (1.0 + std::abs(i2 - m2)) / (1.0 + std::abs(i1 - m1)) - 1.0;
  double artifact = std::max(d1, 0.0);
  t[2] = artifact;
  artifact *= artifact;
  t[3] = artifact * artifact;
  double detail_lost = std::max(-d1, 0.0);
  t[4] = detail_lost;
  detail_lost *= detail_lost;
  t[5] = detail_lost * detail_lost;
}

// std::max(v, 0.0): v unless v < 0 (a NaN stays).
template <class D, class V>
HWY_INLINE V NotBelowZero(D d, V v) {
  return hn::IfThenElse(hn::Lt(v, hn::Zero(d)), hn::Zero(d), v);
}

// One row's terms (row k of `t` holds term k, xs values a row), as PixelTerms makes them.
void RowTerms(const float* HWY_RESTRICT m1, const float* HWY_RESTRICT m2,
              const float* HWY_RESTRICT den, const float* HWY_RESTRICT s12,
              const float* HWY_RESTRICT i1, const float* HWY_RESTRICT i2, size_t xs,
              double* HWY_RESTRICT t) {
  const hn::ScalableTag<double> dd;
  const hn::Rebind<float, decltype(dd)> df;
  const size_t n = hn::Lanes(dd);
  const auto one = hn::Set(dd, 1.0);
  const auto two = hn::Set(df, 2.0f);
  const auto c2 = hn::Set(df, kC2);
  size_t x = 0;
  for (; x + n <= xs; x += n) {
    const auto vm1 = hn::LoadU(df, m1 + x);
    const auto vm2 = hn::LoadU(df, m2 + x);
    const auto mu12 = hn::Mul(vm1, vm2);
    const auto diff = hn::Sub(vm1, vm2);
    const auto num_m = hn::DemoteTo(df, hn::Sub(one, hn::PromoteTo(dd, hn::Mul(diff, diff))));
    const auto num_s = hn::Add(hn::Mul(two, hn::Sub(hn::LoadU(df, s12 + x), mu12)), c2);
    const auto denom_s = hn::Add(hn::LoadU(df, den + x), c2);
    auto d = hn::Sub(one, hn::PromoteTo(dd, hn::Div(hn::Mul(num_m, num_s), denom_s)));
    d = NotBelowZero(dd, d);
    hn::StoreU(d, dd, t + x);
    d = hn::Mul(d, d);
    hn::StoreU(hn::Mul(d, d), dd, t + xs + x);
    const auto e2 = hn::PromoteTo(dd, hn::Abs(hn::Sub(hn::LoadU(df, i2 + x), vm2)));
    const auto e1 = hn::PromoteTo(dd, hn::Abs(hn::Sub(hn::LoadU(df, i1 + x), vm1)));
    const auto d1 = hn::Sub(hn::Div(hn::Add(one, e2), hn::Add(one, e1)), one);
    auto artifact = NotBelowZero(dd, d1);
    hn::StoreU(artifact, dd, t + 2 * xs + x);
    artifact = hn::Mul(artifact, artifact);
    hn::StoreU(hn::Mul(artifact, artifact), dd, t + 3 * xs + x);
    auto lost = NotBelowZero(dd, hn::Neg(d1));
    hn::StoreU(lost, dd, t + 4 * xs + x);
    lost = hn::Mul(lost, lost);
    hn::StoreU(hn::Mul(lost, lost), dd, t + 5 * xs + x);
  }
  for (; x < xs; ++x) {
    double p[6];
    PixelTerms(m1[x], m2[x], den[x], s12[x], i1[x], i2[x], p);
    for (size_t k = 0; k < 6; ++k) t[k * xs + x] = p[k];
  }
}

}  // namespace HWY_NAMESPACE
}  // namespace kestrova_score
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kestrova_score {
HWY_EXPORT(RowTerms);
}  // namespace kestrova_score

namespace {

using ::jxl::Image3F;
using ::jxl::ImageBundle;
using ::jxl::ImageF;
using ::jxl::Status;
using ::jxl::StatusOr;

constexpr int kNumScales = 6;

JxlMemoryManager* Memory() { return jpegxl::tools::NoMemoryManager(); }


// The steps below are the scorer's own, in the same order and the same precision, so that the
// sums come out bit for bit as the tool's.
StatusOr<Image3F> Downsample(const Image3F& in) {
  const size_t fx = 2, fy = 2;
  const size_t out_xsize = (in.xsize() + fx - 1) / fx;
  const size_t out_ysize = (in.ysize() + fy - 1) / fy;
  JXL_ASSIGN_OR_RETURN(Image3F out, Image3F::Create(Memory(), out_xsize, out_ysize));
  const float normalize = 1.0f / (fx * fy);
  for (size_t c = 0; c < 3; ++c) {
    for (size_t oy = 0; oy < out_ysize; ++oy) {
      float* JXL_RESTRICT row_out = out.PlaneRow(c, oy);
      for (size_t ox = 0; ox < out_xsize; ++ox) {
        float sum = 0.0f;
        for (size_t iy = 0; iy < fy; ++iy) {
          for (size_t ix = 0; ix < fx; ++ix) {
            const size_t x = std::min(ox * fx + ix, in.xsize() - 1);
            const size_t y = std::min(oy * fy + iy, in.ysize() - 1);
            sum += in.PlaneRow(c, y)[x];
          }
        }
        row_out[ox] = sum * normalize;
      }
    }
  }
  return out;
}

void MakePositiveXYB(Image3F& img) {
  for (size_t y = 0; y < img.ysize(); ++y) {
    float* JXL_RESTRICT rowY = img.PlaneRow(1, y);
    float* JXL_RESTRICT rowB = img.PlaneRow(2, y);
    float* JXL_RESTRICT rowX = img.PlaneRow(0, y);
    for (size_t x = 0; x < img.xsize(); ++x) {
      rowB[x] = (rowB[x] - rowY[x]) + 0.55f;
      rowX[x] = rowX[x] * 14.f + 0.42f;
      rowY[x] += 0.01f;
    }
  }
}

void AlphaBlend(ImageBundle& img, float bg) {
  for (size_t y = 0; y < img.ysize(); ++y) {
    float* JXL_RESTRICT r = img.color()->PlaneRow(0, y);
    float* JXL_RESTRICT g = img.color()->PlaneRow(1, y);
    float* JXL_RESTRICT b = img.color()->PlaneRow(2, y);
    const float* JXL_RESTRICT a = img.alpha()->Row(y);
    for (size_t x = 0; x < img.xsize(); ++x) {
      r[x] = a[x] * r[x] + (1.f - a[x]) * bg;
      g[x] = a[x] * g[x] + (1.f - a[x]) * bg;
      b[x] = a[x] * b[x] + (1.f - a[x]) * bg;
    }
  }
}

// Blurs one plane, or the product of two planes made a row at a time (no product plane).
class Blur {
 public:
  static StatusOr<Blur> Create(size_t xsize, size_t ysize) {
    Blur b;
    JXL_ASSIGN_OR_RETURN(b.temp_, ImageF::Create(Memory(), xsize, ysize));
    JXL_ASSIGN_OR_RETURN(b.row_, ImageF::Create(Memory(), xsize, 1));
    return b;
  }
  Status ShrinkTo(size_t xsize, size_t ysize) {
    JXL_RETURN_IF_ERROR(row_.ShrinkTo(xsize, 1));
    return temp_.ShrinkTo(xsize, ysize);
  }
  Status Plane(const ImageF& in, ImageF* out) {
    return jxl::FastGaussian(
        rg_, in.xsize(), in.ysize(), [&](size_t y) { return in.ConstRow(y); },
        [&](size_t y) { return temp_.Row(y); }, [&](size_t y) { return out->Row(y); });
  }
  Status Product(const ImageF& a, const ImageF& b, ImageF* out) {
    return jxl::FastGaussian(
        rg_, a.xsize(), a.ysize(),
        [&](size_t y) -> const float* {
          const float* JXL_RESTRICT in1 = a.ConstRow(y);
          const float* JXL_RESTRICT in2 = b.ConstRow(y);
          float* JXL_RESTRICT p = row_.Row(0);
          for (size_t x = 0; x < a.xsize(); ++x) p[x] = in1[x] * in2[x];
          return p;
        },
        [&](size_t y) { return temp_.Row(y); }, [&](size_t y) { return out->Row(y); });
  }

 private:
  Blur() : rg_(jxl::CreateRecursiveGaussian(1.5)) {}
  jxl::RecursiveGaussian rg_;
  ImageF temp_;
  ImageF row_;
};

// A picture made linear sRGB, as the scorer makes it: alpha blended over `bg` first.
StatusOr<Image3F> LinearPicture(ImageBundle& ib, float bg, bool copy) {
  ImageBundle work(Memory());
  ImageBundle* p = &ib;
  if (copy) {
    JXL_ASSIGN_OR_RETURN(work, ib.Copy());
    p = &work;
  }
  if (p->HasAlpha()) AlphaBlend(*p, bg);
  p->ClearExtraChannels();
  JXL_RETURN_IF_ERROR(
      p->TransformTo(jxl::ColorEncoding::LinearSRGB(p->IsGray()), *JxlGetDefaultCms()));
  return std::move(*p->color());
}

// Linear sRGB to the scorer's positive XYB, in place.
Status ToPositiveXYB(Image3F* img, bool gray, float intensity_target) {
  JXL_RETURN_IF_ERROR(jxl::ToXYB(jxl::ColorEncoding::LinearSRGB(gray), intensity_target, nullptr,
                                 nullptr, img, *JxlGetDefaultCms(), nullptr));
  MakePositiveXYB(*img);
  return true;
}

// The reference at one scale: its XYB picture and, when kept, its blurred mean and blurred square.
struct RefScale {
  Image3F xyb;
  Image3F mu;
  Image3F sigma;
  bool kept = false;
};

struct Reference {
  float bg = 0.5f;
  std::vector<RefScale> scales;
};

// Scales the scorer computes for a picture of at least 8 x 8: the full one, then each next one
// while the one before it is at least 8 x 8 (so the last may be smaller).
int ScaleCount(size_t xsize, size_t ysize) {
  int n = 1;
  for (size_t x = xsize, y = ysize; n < kNumScales && x >= 8 && y >= 8; ++n) {
    x = (x + 1) / 2;
    y = (y + 1) / 2;
  }
  return n;
}

StatusOr<Reference> MakeReference(ImageBundle& ib, float bg, bool copy, bool keep_full,
                                  float intensity_target) {
  Reference ref;
  ref.bg = bg;
  const bool gray = ib.IsGray();
  JXL_ASSIGN_OR_RETURN(Image3F lin, LinearPicture(ib, bg, copy));
  const int scales = ScaleCount(lin.xsize(), lin.ysize());
  JXL_ASSIGN_OR_RETURN(Blur blur, Blur::Create(lin.xsize(), lin.ysize()));
  for (int s = 0; s < scales; ++s) {
    Image3F next;
    if (s + 1 < scales) {
      JXL_ASSIGN_OR_RETURN(next, Downsample(lin));
    }
    RefScale rs;
    JXL_RETURN_IF_ERROR(ToPositiveXYB(&lin, gray, intensity_target));
    rs.xyb = std::move(lin);
    rs.kept = s > 0 || keep_full;
    if (rs.kept) {
      JXL_RETURN_IF_ERROR(blur.ShrinkTo(rs.xyb.xsize(), rs.xyb.ysize()));
      JXL_ASSIGN_OR_RETURN(rs.mu, Image3F::Create(Memory(), rs.xyb.xsize(), rs.xyb.ysize()));
      JXL_ASSIGN_OR_RETURN(rs.sigma, Image3F::Create(Memory(), rs.xyb.xsize(), rs.xyb.ysize()));
      for (size_t c = 0; c < 3; ++c) {
        JXL_RETURN_IF_ERROR(blur.Product(rs.xyb.Plane(c), rs.xyb.Plane(c), &rs.sigma.Plane(c)));
        JXL_RETURN_IF_ERROR(blur.Plane(rs.xyb.Plane(c), &rs.mu.Plane(c)));
      }
    }
    ref.scales.push_back(std::move(rs));
    lin = std::move(next);
  }
  return ref;
}

// One channel of one scale: the SSIM and edge sums exactly as the scorer adds them.
Status ScoreChannel(Blur& blur, const RefScale& rs, const Image3F& xyb2, size_t c, ImageF& mu1buf,
                    ImageF& a, ImageF& b, ImageF& mu2, std::vector<double>& terms,
                    double* avg_ssim, double* avg_edge) {
  const ImageF& img1 = rs.xyb.Plane(c);
  const ImageF& img2 = xyb2.Plane(c);
  const size_t xs = img1.xsize(), ys = img1.ysize();
  const ImageF* mu1 = &mu1buf;
  // a: the blurred square of the reference, less its mean squared, plus the same of the result.
  if (rs.kept) {
    mu1 = &rs.mu.Plane(c);
  } else {
    JXL_RETURN_IF_ERROR(blur.Plane(img1, &mu1buf));
  }
  JXL_RETURN_IF_ERROR(blur.Plane(img2, &mu2));
  if (!rs.kept) JXL_RETURN_IF_ERROR(blur.Product(img1, img1, &a));
  JXL_RETURN_IF_ERROR(blur.Product(img2, img2, &b));
  for (size_t y = 0; y < ys; ++y) {
    const float* JXL_RESTRICT s11 = rs.kept ? rs.sigma.ConstPlaneRow(c, y) : a.ConstRow(y);
    const float* JXL_RESTRICT s22 = b.ConstRow(y);
    const float* JXL_RESTRICT m1 = mu1->ConstRow(y);
    const float* JXL_RESTRICT m2 = mu2.ConstRow(y);
    float* JXL_RESTRICT out = a.Row(y);
    for (size_t x = 0; x < xs; ++x) {
      const float mu11 = m1[x] * m1[x];
      const float mu22 = m2[x] * m2[x];
      out[x] = (s11[x] - mu11) + (s22[x] - mu22);
    }
  }
  JXL_RETURN_IF_ERROR(blur.Product(img1, img2, &b));  // b: the blurred product

  const double onePerPixels = 1.0 / (ys * xs);
  double ssim[2] = {0.0, 0.0};
  double edge[4] = {0.0, 0.0, 0.0, 0.0};
  double* JXL_RESTRICT t = terms.data();
  for (size_t y = 0; y < ys; ++y) {
    HWY_DYNAMIC_DISPATCH(kestrova_score::RowTerms)
    (mu1->ConstRow(y), mu2.ConstRow(y), a.ConstRow(y), b.ConstRow(y), img1.ConstRow(y),
     img2.ConstRow(y), xs, t);
    // Each sum takes its terms in the scorer's order: row by row, left to right.
    for (size_t x = 0; x < xs; ++x) {
      ssim[0] += t[x];
      ssim[1] += t[xs + x];
      edge[0] += t[2 * xs + x];
      edge[1] += t[3 * xs + x];
      edge[2] += t[4 * xs + x];
      edge[3] += t[5 * xs + x];
    }
  }
  avg_ssim[c * 2] = onePerPixels * ssim[0];
  avg_ssim[c * 2 + 1] = sqrt(sqrt(onePerPixels * ssim[1]));
  avg_edge[c * 4] = onePerPixels * edge[0];
  avg_edge[c * 4 + 1] = sqrt(sqrt(onePerPixels * edge[1]));
  avg_edge[c * 4 + 2] = onePerPixels * edge[2];
  avg_edge[c * 4 + 3] = sqrt(sqrt(onePerPixels * edge[3]));
  return true;
}

// The planes scoring one result needs beside its own pictures, made for the size of the
// reference and shrunk to each scale.
struct Workspace {
  static StatusOr<Workspace> Create(size_t xs, size_t ys, bool lean) {
    Workspace w;
    JXL_ASSIGN_OR_RETURN(Blur blur, Blur::Create(xs, ys));
    w.blur.emplace(std::move(blur));
    if (lean) {
      JXL_ASSIGN_OR_RETURN(w.mu1, ImageF::Create(Memory(), xs, ys));
    }
    JXL_ASSIGN_OR_RETURN(w.a, ImageF::Create(Memory(), xs, ys));
    JXL_ASSIGN_OR_RETURN(w.b, ImageF::Create(Memory(), xs, ys));
    JXL_ASSIGN_OR_RETURN(w.mu2, ImageF::Create(Memory(), xs, ys));
    w.terms.resize(6 * xs);
    return w;
  }
  std::optional<Blur> blur;  // always made
  ImageF mu1, a, b, mu2;
  std::vector<double> terms;  // six rows of one row's terms
};

StatusOr<double> Score(const Reference& ref, ImageBundle& dist, bool copy, float intensity_target,
                       Workspace& ws) {
  const bool gray = dist.IsGray();
  JXL_ASSIGN_OR_RETURN(Image3F lin, LinearPicture(dist, ref.bg, copy));
  const bool lean = !ref.scales.empty() && !ref.scales[0].kept;
  Blur& blur = *ws.blur;
  ImageF &mu1 = ws.mu1, &a = ws.a, &b = ws.b, &mu2 = ws.mu2;
  Msssim msssim;
  const int scales = static_cast<int>(ref.scales.size());
  for (int s = 0; s < scales; ++s) {
    const RefScale& rs = ref.scales[s];
    Image3F next;
    if (s + 1 < scales) {
      JXL_ASSIGN_OR_RETURN(next, Downsample(lin));
    }
    JXL_RETURN_IF_ERROR(ToPositiveXYB(&lin, gray, intensity_target));
    const size_t w = lin.xsize(), h = lin.ysize();
    JXL_RETURN_IF_ERROR(blur.ShrinkTo(w, h));
    if (lean) JXL_RETURN_IF_ERROR(mu1.ShrinkTo(w, h));
    JXL_RETURN_IF_ERROR(a.ShrinkTo(w, h));
    JXL_RETURN_IF_ERROR(b.ShrinkTo(w, h));
    JXL_RETURN_IF_ERROR(mu2.ShrinkTo(w, h));
    MsssimScale sscale;
    for (size_t c = 0; c < 3; ++c) {
      JXL_RETURN_IF_ERROR(
          ScoreChannel(blur, rs, lin, c, mu1, a, b, mu2, ws.terms, sscale.avg_ssim,
                       sscale.avg_edgediff));
    }
    msssim.scales.push_back(sscale);
    lin = std::move(next);
  }
  return msssim.Score();
}

bool Load(const std::string& path, jxl::CodecInOut* io, std::string* why) {
  std::vector<uint8_t> encoded;
  if (!jpegxl::tools::ReadFile(path, &encoded)) {
    *why = "could not read " + path;
    return false;
  }
  if (!jxl::SetFromBytes(jxl::Bytes(encoded), jxl::extras::ColorHints(), io)) {
    *why = "could not decode " + path;
    return false;
  }
  if (io->xsize() < 8 || io->ysize() < 8) {
    *why = "Minimum image size is 8x8 pixels.";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t keep_limit = uint64_t{448} << 20;
  int i = 1;
  if (i + 1 < argc && std::strcmp(argv[i], "--keep-limit") == 0) {
    keep_limit = std::strtoull(argv[i + 1], nullptr, 10);
    i += 2;
  }
  if (i + 1 != argc) {
    std::fprintf(stderr, "Usage: %s [--keep-limit BYTES] REFERENCE < RESULT-PATHS\n", argv[0]);
    return 2;
  }
  std::string why;
  size_t xs = 0, ys = 0;
  std::vector<Reference> refs;
  {
  jxl::CodecInOut io1{Memory()};  // the reference's own pixels are not needed once prepared
  if (!Load(argv[i], &io1, &why)) {
    std::printf("error %s\n", why.c_str());
    return 1;
  }
  xs = io1.xsize();
  ys = io1.ysize();
  const float it1 = io1.metadata.m.IntensityTarget();
  // A transparent reference is scored over a dark and over a light background, the worse
  // score counting; an opaque one over mid grey (which only matters to a transparent result).
  std::vector<float> bgs = io1.Main().HasAlpha() ? std::vector<float>{0.1f, 0.9f} : std::vector<float>{0.5f};
  // Kept statistics: mean and square, 24 bytes a pixel a background, and a third more for the
  // smaller scales.
  const bool keep_full = uint64_t{xs} * ys * 32 * bgs.size() <= keep_limit;
  for (size_t k = 0; k < bgs.size(); ++k) {
    auto r = MakeReference(io1.Main(), bgs[k], k + 1 < bgs.size(), keep_full, it1);
    if (!r.ok()) {
      std::printf("error could not prepare the reference\n");
      return 1;
    }
    refs.push_back(std::move(r).value_());
  }
  }
  // While the reference's statistics are kept (up to about 14 MP), the planes a result needs are
  // kept for the next one too, and freed memory stays with the process instead of going back
  // to the system and being faulted in again. Past that, the memory is the limit: the planes
  // are made for each result and given back before the next one is read.
  const bool lean = !refs.front().scales.front().kept;
  if (!lean) {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
  }
  std::optional<Workspace> ws;  // made for a result, kept for the next one unless lean
  std::printf("ready %zux%zu\n", xs, ys);
  std::fflush(stdout);

  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty()) continue;
    jxl::CodecInOut io2{Memory()};
    if (!Load(line, &io2, &why)) {
      std::printf("error %s\n", why.c_str());
    } else if (io2.xsize() != xs || io2.ysize() != ys) {
      std::printf("error Image size mismatch.\n");
    } else {
      const float it2 = io2.metadata.m.IntensityTarget();
      double worst = 0.0;
      bool ok = true;
      if (!ws) {
        auto w = Workspace::Create(xs, ys, lean);
        ok = w.ok();
        if (ok) ws.emplace(std::move(w).value_());
      }
      for (size_t k = 0; k < refs.size() && ok; ++k) {
        auto s = Score(refs[k], io2.Main(), k + 1 < refs.size(), it2, *ws);
        if (!s.ok()) {
          ok = false;
        } else {
          const double v = std::move(s).value_();
          worst = k == 0 ? v : std::min(worst, v);
        }
      }
      if (ok)
        std::printf("score %.8f\n", worst);
      else
        std::printf("error ComputeSSIMULACRA2 failed.\n");
      if (lean) ws.reset();
    }
    std::fflush(stdout);
  }
  return 0;
}
#endif  // HWY_ONCE
