#pragma once

// Each takes the part of the time that has passed, 0 to 1, and gives the part of the way.
namespace engine {

using Easing = float (*)(float);

float linear(float t);
float quadOut(float t);
float expoOut(float t);
float expoInOut(float t);
float backIn(float t);
float backOut(float t);
float elasticOut(float t);
float elasticInOut(float t);
float bounceOut(float t);
float bounceInOut(float t);

} // namespace engine
