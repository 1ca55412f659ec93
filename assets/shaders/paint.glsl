vec3 Paint(vec3 albedo, vec3 uvw, float pixel, float zone) { return albedo; }
