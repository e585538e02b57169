void main() {
    placeVertex();
}
