-- The window opens in love.load, at the size the bench measures, instead of at LOVE's default
-- size and then again at the asked one.
function love.conf(t)
  t.window = false
end
