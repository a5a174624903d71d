-- @database VANTORIS

-- Desk tools: the justification types and their motives (the type "OUTROS" has the one
-- fixed motive of its own name). TESTE (user 1) is linked to employee 1001 by the parties' demo.

INSERT INTO rh_justificativa_idtipo (IDtJRH, TIPO_JUSTIFICATIVA, SIT_REG) VALUES
 (1, 'FALTA', 'E'), (2, 'ATRASO', 'E'), (3, 'OUTROS', 'E'), (4, 'TIPO DESATIVADO', 'X');

INSERT INTO rh_justificativa_motivo (MotJRH, IDtJRH, MOTIVO_JUSTIFICATIVA, SIT_REG) VALUES
 (11, 1, 'CONSULTA MEDICA COM ATESTADO', 'E'),
 (12, 1, 'DOENCA EM FAMILIA', 'E'),
 (13, 1, 'MOTIVO DESATIVADO', 'X'),
 (21, 2, 'TRANSITO', 'E'),
 (22, 2, 'TRANSPORTE PUBLICO ATRASADO', 'E'),
 (31, 3, 'OUTROS', 'E');
