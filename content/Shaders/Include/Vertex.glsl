// The vertex's inputs, and its way from the mesh through bones, instance and bend to the screen.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aExtra; // Meshes: glow and shine.
layout(location = 5) in vec4 aBones;
layout(location = 6) in vec4 aWeights;
layout(location = 7) in vec4 aModel0;
layout(location = 8) in vec4 aModel1;
layout(location = 9) in vec4 aModel2;

uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec4 _WorldCurvatureFactor;
uniform float _OneOverWorldCurvatureDistance;
uniform vec4 _MainTex_ST;
#pragma default _MainTex_ST 1 1 0 0

#ifdef SKINNED
uniform vec4 _Bones[144];

mat3x4 ModelRows() {
    mat3x4 rows = mat3x4(0.0);
    for (int i = 0; i < 4; ++i) {
        int first = int(aBones[i]) * 3;
        rows += mat3x4(_Bones[first], _Bones[first + 1], _Bones[first + 2]) * aWeights[i];
    }
    return rows;
}
#else
mat3x4 ModelRows() { return mat3x4(aModel0, aModel1, aModel2); }
#endif

vec3 WorldPosition(mat3x4 rows) { return vec4(aPosition, 1.0) * rows; }

vec3 WorldNormal(mat3x4 rows) {
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    return normalize(aNormal * cofactors) * sign(dot(x, cofactors[0]));
}

// One curvature distance ahead of the camera, the world has moved by factor.xy (growing with the square of the
// distance) plus factor.zw (with its cube). WorldBend mirrors this in the engine.
vec3 Bend(vec3 world) {
#ifdef UNBENT
    return world;
#endif
    float d = max(world.z - _CameraPosition.z, 0.0) * _OneOverWorldCurvatureDistance;
    return world + vec3((_WorldCurvatureFactor.xy + _WorldCurvatureFactor.zw * d) * d * d, 0.0);
}

vec4 Project(vec3 world) { return _ViewProjection * vec4(Bend(world), 1.0); }

vec2 MainUv() { return aUv * _MainTex_ST.xy + _MainTex_ST.zw; }
